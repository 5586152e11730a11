#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A warning mark that pulses in danger and is faint otherwise. Nothing counts as a danger, so it stays faint.
class DangerMarkIndicator : public Component {
public:
    SpriteRenderer* m_Sprite = nullptr;
    /// The seconds between two checks.
    float m_CheckFrequency = 1;
    float m_PulseSpeed = 10;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void CheckDanger() { _isInDanger = false; }

    float _frequency = 0;
    Color _startColor;
    bool _isInDanger = false;
};

}  // namespace Telvaro
