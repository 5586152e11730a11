#pragma once

#include "game/data/BattleTypes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
class CharacterAnimation;
class CharacterBrain;
class Health;
class Projectile;
struct CharacterConfigData;
struct GearDataSo;

/// Takes over from the movement while the target is in reach, and strikes or shoots once per cooldown.
class CharacterAttack : public Component {
public:
    Character* m_Character = nullptr;
    CharacterBrain* m_Brain = nullptr;
    CharacterAnimation* m_Animation = nullptr;
    Health* m_Health = nullptr;
    /// Hidden while the weapon is thrown. A unit without a weapon has none.
    SpriteRenderer* m_WeaponRenderer = nullptr;
    /// Grimholt turns it to his target.
    Node* m_WeaponTransform = nullptr;
    /// Shotgun shells start here.
    ParticleSystem* m_MuzzleFlash = nullptr;

    void GetComps();

    /// Starts attacking if the target is in reach, and says whether it is.
    bool AttackIfPossible();
    void StartAttacking();
    void StopAttacking();

    /// Goes back to the attack of the unit's kind.
    void ResetAttack();
    void SetNewWeapon(const GearDataSo& gearData, int level);
    void IncreaseDamage(int amount) { _damage += amount; }
    void DecreaseCooldown(float amount);

    void MakeWeaponVisible();
    void UnblockTargetChecking() { _blockTargetChecking = false; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool CheckTarget();
    bool IsAttackClear() const;
    void PrepareAttack();
    void AimWeapon(Vec3 direction);
    void Attack();
    void DeliverBlow();
    void PlayBlowEffects();
    void Strike();
    void Shoot();
    void Launch(Projectile* projectile);
    void FireShell();
    void ThrowReturningAxe();
    void HideThrownWeapon();

    const CharacterConfigData* _configData = nullptr;
    float _attackTimer = 0;
    bool _blockTargetChecking = false;
    int _damage = 0;
    Vec3 _targetPosition;
    AttackType _attackType = AttackType::None;
    float _attackDistanceSqr = 0;
    float _attackAnimDelay = 0;
    float _cooldown = 0;
};

}  // namespace Telvaro
