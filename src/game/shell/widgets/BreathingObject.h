#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Makes its node swell and shrink without end.
class BreathingObject : public Component {
public:
    bool m_AutoStart = true;
    float m_StartFrom = 1;
    float m_ScaleFactor = 1.1f;
    float m_Duration = 1.5f;

    void PlayAnimation();
    /// Starts it if it has stopped.
    void ChangeSpeed(float timeScaleMultiplier);
    void StopAnimation();

private:
    void OnFirstFrame() override {
        if (m_AutoStart) PlayAnimation();
    }

    Tween _tween;
};

}  // namespace Telvaro
