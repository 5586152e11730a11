/*
 * Counts a label from one health value to the next. SyncHealthText sets the target and enables the
 * component; OnFrame then closes the gap and disables it on arrival, so it does no frame work at
 * rest.
 */
#include "game/prototype/EnemyHealthText.h"

#include "engine/graphics/Label.h"
#include "game/foundation/Helper.h"
#include "game/foundation/Stored.h"

namespace Telvaro {

void EnemyHealthText::Initialize(int health) {
    Text->m_Text = Stored::LevelNumber() < 5 ? Helper::FormatWithGroups(health) : "?";
    HealthValue = _currentValue = health;
}

void EnemyHealthText::SyncHealthText(int newHealth) {
    SetEnabled(newHealth > 0);
    if (newHealth <= 0) return Text->m_Text.clear();
    HealthValue = newHealth;
    // A hit that lands during a punch does not start another on top of it.
    if (!_scaleTween.IsAlive()) _scaleTween = Tween::PunchScale(GetNode(), Vec3(0.4f), 0.2f);
}

void EnemyHealthText::OnCreate() {
    Tween::WarnOnInactiveTarget(false);
    SetEnabled(false);
}

void EnemyHealthText::OnFrame() {
    _lerp += Time::Delta() * SyncSpeed;
    const int gap = HealthValue - _currentValue;
    // The cast drops the fraction, so a small gap could stall: -3 at a share of 0.3 moves by 0.
    // Taking the whole gap once the share passes 0.9 ends the count.
    _currentValue += _lerp > 0.9f ? gap : static_cast<int>(static_cast<float>(gap) * _lerp);
    Text->m_Text =
        _currentValue < 1000 ? Helper::FormatWithGroups(_currentValue) : Helper::ConvertValueToK(_currentValue);

    if (_currentValue != HealthValue) return;
    SetEnabled(false);
    _lerp = 0;
}

}  // namespace Telvaro
