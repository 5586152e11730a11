#pragma once

#include "game/data/PowerupData.h"

namespace Telvaro {

class TimerTextUI;

/// A power-up's button, hidden at first. A tap starts the cooldown, and fires nothing.
class AbilityInvokeButton : public Component {
public:
    Button* m_InvokeButton = nullptr;
    const PowerupData* m_Powerup = nullptr;
    Image* m_Icon = nullptr;
    Image* m_CooldownTextHolder = nullptr;
    TimerTextUI* m_CooldownText = nullptr;

    /// If the type is its own, the button appears and starts its cooldown.
    void OnAbilityConsume(PowerupTypes aType);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void BeginCooldown();
    void SetOnCooldown(bool onCooldown);

    float _currentTimer = 0;
    bool _isOnCooldown = false;
};

}  // namespace Telvaro
