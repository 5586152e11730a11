#pragma once

#include "engine/graphics/Overlay.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Writes the frame rate over the screen, as the running average of half a second.
class FPSCounter : public Component {
private:
    static constexpr float UpdateInterval = 0.5f;

    void OnFrame() override;

    float _accum = 0;
    int _frames = 0;
    float _timeLeft = UpdateInterval;
    Engine::TextStyle style{.FontSize = 30, .TextColor = Colors::White};
    /// Outlasts the restart of a window, which has no frames to average yet.
    float _average = 0;
};

}  // namespace Telvaro
