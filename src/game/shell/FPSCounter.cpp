/*
 * Averages the rates of single frames over a short window and draws the latest average in every
 * frame.
 */
#include "game/shell/FPSCounter.h"

#include <fmt/format.h>

namespace Telvaro {

void FPSCounter::OnFrame() {
    // A delta of 0, as in a stopped game, would divide by zero; the old average stays on screen
    // instead.
    if (Time::Delta() > 0) {
        _timeLeft -= Time::Delta();
        // Multiplying by the scale gives the real rate: at half speed a frame of 0.02 seconds has
        // a delta of 0.01, and 0.5 / 0.01 is 50.
        _accum += Time::Scale() / Time::Delta();
        _average = _accum / static_cast<float>(++_frames);
    }
    if (_timeLeft <= 0) {
        _timeLeft = UpdateInterval;
        _accum = 0;
        _frames = 0;
    }
    Engine::GetOverlay().DrawLabel({{50, 50}, {150, 70}}, fmt::format("FPS: {:.2f}", _average), style);
}

}  // namespace Telvaro
