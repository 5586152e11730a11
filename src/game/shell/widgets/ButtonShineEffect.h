#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Sweeps a streak of light across a button, with a pause after each pass.
class ButtonShineEffect : public Component {
public:
    bool m_AutoStart = true;
    Image* m_ShineImage = nullptr;
    /// The streak's x at the start and at the end of a pass.
    Vec2 m_Boundary;
    float m_FirstPassDuration = 1;
    float m_StayDuration = 1;

    /// A number of passes, or `Endless`.
    void StartEffect(int loopCount);
    void StopEffect();

private:
    void OnFirstFrame() override {
        if (m_AutoStart) StartEffect(Endless);
    }

    Sequence _shineSequence;
};

}  // namespace Telvaro
