/*
 * Sets the camera's distance from the screen's aspect ratio, at creation and again on each resize,
 * leaving x and y alone.
 */
#include "game/level/effects/PerspectiveCamResizer.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace Telvaro {

void PerspectiveCamResizer::OnCreate() {
    FitScreen();
    Engine::GetScreen().OnResize.Subscribe(this, &PerspectiveCamResizer::FitScreen);
}

void PerspectiveCamResizer::FitScreen() {
    constexpr float MaxFactor = 1.18f;
    const Vec2 screen = Engine::GetScreen().Size();
    // With the default reference of 0.5625, a 1080 by 2160 screen gives 0.5625 / 0.5 = 1.125 and a
    // depth of -11.25. Wider screens stay at -10, and very narrow ones stop at -11.8.
    const float narrowness = (m_ReferenceWidth / m_ReferenceHeight) / (screen.x / screen.y);
    GetNode().SetPosition({Vec2(GetNode().Position()), -m_BaseDistance * std::clamp(narrowness, 1.f, MaxFactor)});
}

}  // namespace Telvaro
