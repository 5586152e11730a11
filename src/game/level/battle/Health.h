#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The hit points of a unit or of the base.
class Health : public Component {
public:
    static constexpr int ExecutionOrder = -5;

    /// With the previous and the current health.
    Event<int, int> OnHealthChange;
    Event<> OnDeath;

    /// Starts a life at full health, of at least 1, without an event. The first frame does so again.
    void Init(int maxHealth);
    void TakeDamage(int damage);
    void Heal(int heal);
    /// Raises the maximum until the next `Init`, and fills up to it.
    void IncreaseMaxHealth(int amount, bool invokeEvent);

    /// Without what `IncreaseMaxHealth` added.
    int MaxHealth() const { return _maxHealth; }
    int CurrentHealth() const { return _currentHealth; }
    bool IsAlive() const { return _currentHealth > 0; }
    float Ratio() const { return static_cast<float>(_currentHealth) / static_cast<float>(_actualMaxHealth); }

private:
    void OnFirstFrame() override { Init(_maxHealth); }
    void ChangeTo(int health);

    int _maxHealth = 10;
    int _actualMaxHealth = _maxHealth;
    int _currentHealth = 0;
};

}  // namespace Telvaro
