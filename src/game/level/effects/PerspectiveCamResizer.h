#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Moves its camera back on screens narrower than the reference, so that the field stays in view.
class PerspectiveCamResizer : public Component {
public:
    static constexpr int ExecutionOrder = -100;

    float m_ReferenceWidth = 1080;
    float m_ReferenceHeight = 1920;
    float m_BaseDistance = 10;

private:
    void OnCreate() override;
    void FitScreen();
};

}  // namespace Telvaro
