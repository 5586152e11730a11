/*
 * Keeps health between 0 and the raised maximum when damage or healing comes in, and reports
 * changes through events.
 */
#include "game/level/battle/Health.h"

#include <algorithm>
#include <utility>

namespace Telvaro {

void Health::Init(int maxHealth) {
    _currentHealth = _actualMaxHealth = _maxHealth = std::max(maxHealth, 1);
}

void Health::TakeDamage(int damage) {
    // A blow to the dead raises neither event, so death is not announced again.
    if (!IsAlive()) return;
    ChangeTo(std::max(_currentHealth - damage, 0));
    if (!IsAlive()) OnDeath.Raise();
}

void Health::Heal(int heal) {
    if (IsAlive()) ChangeTo(std::min(_currentHealth + heal, _actualMaxHealth));
}

void Health::IncreaseMaxHealth(int amount, bool invokeEvent) {
    _actualMaxHealth += amount;
    // With 3 of 10 left, an amount of 5 gives 15 of 15.
    _currentHealth = _actualMaxHealth;
    if (invokeEvent) OnHealthChange.Raise(_currentHealth, _currentHealth);
}

void Health::ChangeTo(int health) {
    const int previous = std::exchange(_currentHealth, health);
    OnHealthChange.Raise(previous, health);
}

}  // namespace Telvaro
