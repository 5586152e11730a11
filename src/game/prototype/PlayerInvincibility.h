#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Keeps the player from harm for a while.
class PlayerInvincibility : public Component {
public:
    /// Stops the countdown; by itself it makes nobody invincible.
    bool m_ForceInvincibility = false;

    bool IsInvincible() const { return _isInvincible; }

    void MakeInvincible(float duration) {
        _duration = duration;
        _isInvincible = true;
    }

private:
    void OnFrame() override {
        if (m_ForceInvincibility || !_isInvincible) return;
        _duration -= Time::Delta();
        _isInvincible = _duration >= 0;
    }

    bool _isInvincible = false;
    float _duration = 0;
};

}  // namespace Telvaro
