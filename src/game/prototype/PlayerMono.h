#pragma once

#include <string>

#include "engine/core/Rotation.h"
#include "game/data/PowerupTypes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class PlayerInvincibility;
class StatData;

/// The arena's player. Its static operations do nothing, or give a neutral answer, while there is no player.
class PlayerMono : public Component {
public:
    /// The player that was created last.
    static Ref<PlayerMono> Instance;
    /// The ability in force; it outlives the player.
    static inline PowerupTypes CurrentPowerupType = PowerupTypes::None;

    StatData* m_Damage = nullptr;
    /// The share of each hit that is shrugged off.
    StatData* m_Armor = nullptr;
    StatData* m_MaxHealth = nullptr;
    /// In per cent.
    StatData* m_CritChance = nullptr;
    StatData* m_CritMultiplier = nullptr;
    /// Of the catch radius.
    StatData* m_Range = nullptr;
    std::string m_ShootSound;
    PlayerInvincibility* m_Invincibility = nullptr;

    /// With the previous and the current health.
    Event<int, int> OnHealthValueUpdate;
    Event<> OnPlayerDied;
    Event<PowerupTypes> OnAbilityInvoke;

    bool IsDead() const { return _currentHealth <= 0; }
    /// A missing player counts as alive.
    static bool IsPlayerDead() { return Instance && Instance->IsDead(); }
    float HealthRatio() const;
    float GetHealth() const { return static_cast<float>(_currentHealth); }
    int GetMaxHealth() const;
    static void DamagePlayer(int damage);

    /// A shot is only its sound.
    static void Shoot();
    /// One hit's damage, which may come out critical.
    static int GetDamage();

    static void UpdateTransform(Vec3 pos, const Engine::Quat& rotation);
    static Vec3 GetPosition() { return Instance ? Instance->_playerPos : Vec3(); }
    static Engine::Quat GetRotation() { return Instance ? Instance->_playerRotQ : Engine::Quat(); }

    static void ActivateMeteor() { RaiseAbility(PowerupTypes::S_Meteor); }
    static void ToggleRapidFire(bool flag);
    static void ActivateShooting() { ToggleRapidFire(false); }
    static void TogglePierceMultiplier(bool /*flag*/) {}

    /// A multiplier above 1 lasts a second.
    static void MultiplyCatchRadius(int multiplier);
    static float GetCollectibleCatchRadius();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    static void RaiseAbility(PowerupTypes type);
    void ChangeHealth(int changeAmount);

    bool _started = false;
    int _currentHealth = 0;
    int _catchRadiusMultiplier = 1;
    double _savedUnscaledTime = 0;
    Vec3 _playerPos;
    Engine::Quat _playerRotQ;
};

}  // namespace Telvaro
