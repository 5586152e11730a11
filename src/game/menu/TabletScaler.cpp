/*
 * Divides the longer screen side by the shorter, so orientation does not matter: 2048 by 1536
 * gives 1.33 and changes the canvas, while 1920 by 1080 gives 1.78 and leaves it alone.
 */
#include "game/menu/TabletScaler.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Telvaro {

void TabletScaler::OnCreate() {
    const Vec2 screen = Engine::GetScreen().Size();
    const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    if (ratio < PHONE_THRESHOLD) GetNode().Get<Engine::Canvas>()->m_ReferenceResolution = {1536, 2048};
}

}  // namespace Telvaro
