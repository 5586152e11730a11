/*
 * Holds the player's health, pose and ability, and turns stats into damage and a catch radius. The
 * static calls work through Instance, which is set on creation, but health is filled only on the
 * first frame. Until then the player counts as dead, takes no damage and ignores transform
 * updates. After that, health changes go through ChangeHealth, which raises the update event first
 * and the death event after it.
 */
#include "game/prototype/PlayerMono.h"

#include <algorithm>
#include <cmath>

#include "game/data/StatData.h"
#include "game/foundation/Constants.h"
#include "game/foundation/Saturate.h"
#include "game/level/effects/CamShake.h"
#include "game/prototype/PlayerInvincibility.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

namespace {

constexpr float MostArmor = 0.95f;
constexpr float CatchRadiusPerRange = 250;

/// Stats come from the save, so they may hold any number.
int Truncate(float value) {
    // The clamp comes first because converting a float beyond the integer's range is undefined;
    // 1e10 fits easily into 64 bits.
    return Saturate(static_cast<std::int64_t>(std::clamp(value, -1e10f, 1e10f)));
}

}  // namespace

Ref<PlayerMono> PlayerMono::Instance;

float PlayerMono::HealthRatio() const {
    // A dead player gives 0 without reaching the division.
    return IsDead() ? 0 : GetHealth() / m_MaxHealth->Value();
}

int PlayerMono::GetMaxHealth() const {
    return Truncate(m_MaxHealth->Value());
}

void PlayerMono::DamagePlayer(int damage) {
    if (!Instance || Instance->m_Invincibility->IsInvincible() || Instance->IsDead()) return;

    const float armor = Instance->m_Armor->Value();
    // Armour of 0.25 against 10 damage cuts 2, as 2.5 is truncated, and 8 are lost. Positive
    // armour cuts at least 1, but a hit still costs at least 1. Negative armour makes the cut
    // negative and so adds to the loss.
    int cut = Truncate(std::min(armor, MostArmor) * static_cast<float>(damage));
    if (armor > 0) cut = std::max(cut, 1);
    // Subtracts in 64 bits, since a negative cut could overflow an int.
    const int loss = std::max(Saturate(std::int64_t{damage} - cut), 1);

    Instance->ChangeHealth(-loss);
    CamShake::Shake(1.3f, 1);
}

void PlayerMono::Shoot() {
    if (Instance) AudioManager::Play(Instance->m_ShootSound, 1, Random::Range(0.8f, 1.2f));
}

int PlayerMono::GetDamage() {
    if (!Instance) return 0;
    const bool critical = Instance->m_CritChance->Value() > static_cast<float>(Random::Range(1, 100));
    // A multiplier below 1 counts as 1. A critical hit of 7 at 1.5 makes 10.5, which is rounded up
    // to 11.
    const float multiplier = critical ? std::max(Instance->m_CritMultiplier->Value(), 1.f) : 1;
    return Truncate(std::ceil(Instance->m_Damage->Value() * multiplier));
}

void PlayerMono::UpdateTransform(Vec3 pos, const Engine::Quat& rotation) {
    if (!Instance || !Instance->_started) return;
    Instance->GetNode().SetPosition(pos);
    Instance->GetNode().SetRotation(rotation);
    // GetPosition and GetRotation read these copies, so moving the node in some other way would
    // not show there.
    Instance->_playerPos = pos;
    Instance->_playerRotQ = rotation;
}

void PlayerMono::ToggleRapidFire(bool flag) {
    // Set even without a player, although the event then reaches nobody.
    CurrentPowerupType = flag ? PowerupTypes::S_RapidFire : PowerupTypes::None;
    RaiseAbility(CurrentPowerupType);
}

void PlayerMono::MultiplyCatchRadius(int multiplier) {
    if (!Instance) return;
    Instance->_catchRadiusMultiplier = multiplier;
    Instance->_savedUnscaledTime = Time::Unscaled();
}

float PlayerMono::GetCollectibleCatchRadius() {
    if (!Instance) return 0;
    // A reference, so that an expired boost is reset for good by the first read after its time,
    // with no timer needed. A range of 2 with a multiplier of 3 gives 1500 before that and 500
    // from then on.
    int& multiplier = Instance->_catchRadiusMultiplier;
    const double age = Time::Unscaled() - Instance->_savedUnscaledTime;
    if (multiplier > 1 && age > Constants::CATCH_RADIUS_MULTIPLY_DURATION) multiplier = 1;
    return Instance->m_Range->Value() * CatchRadiusPerRange * static_cast<float>(multiplier);
}

void PlayerMono::OnFirstFrame() {
    _started = true;
    _catchRadiusMultiplier = 1;
    _currentHealth = GetMaxHealth();
    // Lets the health displays, which subscribe on their own first frames, draw the starting value.
    Delay(0.5f, [this] { ChangeHealth(0); });
}

void PlayerMono::RaiseAbility(PowerupTypes type) {
    if (Instance) Instance->OnAbilityInvoke.Raise(type);
}

void PlayerMono::ChangeHealth(int changeAmount) {
    // Nothing revives a player at zero, so the death event is raised only once.
    if (IsDead()) return;
    const int previous = _currentHealth;
    _currentHealth = std::max(0, std::min(previous + changeAmount, GetMaxHealth()));
    // Raised even if the value is the same, which the zero change after the first frame depends
    // on.
    OnHealthValueUpdate.Raise(previous, _currentHealth);

    if (!IsDead()) return HapticManager::VibrateFor(10);
    OnPlayerDied.Raise();
    HapticManager::Play(2);
}

}  // namespace Telvaro
