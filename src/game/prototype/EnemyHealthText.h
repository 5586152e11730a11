#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// An enemy's health as a number, which counts to each new value with a punch.
class EnemyHealthText : public Component {
public:
    static constexpr float SyncSpeed = 4;

    Label* Text = nullptr;
    int HealthValue = 0;

    /// From level 5 on, the number stays a secret until the first change.
    void Initialize(int health);
    void SyncHealthText(int newHealth);

private:
    void OnCreate() override;
    void OnFrame() override;

    int _currentValue = 0;
    float _lerp = 0;
    Tween _scaleTween;
};

}  // namespace Telvaro
