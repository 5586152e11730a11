/*
 * Moves the player sideways toward the finger on frames without a pause, then hands the new
 * position and the node's rotation to PlayerMono. Without enough touch input, x stays where it
 * was, apart from the clamp.
 */
#include "game/prototype/PlayerMover.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "game/foundation/GameData.h"
#include "game/prototype/PlayerMono.h"

namespace Telvaro {

namespace {

/// Lets a thumb reach the bounds well before the screen's edges.
constexpr float Sensitivity = 1.75f;
constexpr float Responsiveness = 8;

}  // namespace

void PlayerMover::OnFrame() {
    if (GameData::IsPaused) return;

    Node& node = GetNode();
    float x = node.Position().x;
    if (const float touch = GameData::TouchInput.x; touch * touch > Constants::InputThreshold) {
        const float across = Engine::Clamp01(touch / Engine::GetScreen().Size().x);
        // At three quarters of the width, Lerp gives 3.5 and Sensitivity makes it 6.125; the clamp
        // below cuts whatever passes BoundX.
        const float target = Engine::Lerp(-BoundX, BoundX, across) * Sensitivity;
        // The step is a share of the remaining gap, 16% in a 0.02 s frame; Clamp01 stops a long
        // frame from overshooting.
        x = Engine::Lerp(x, target, Engine::Clamp01(Responsiveness * Time::Delta()));
    }

    const Vec3 position{std::clamp(x, -BoundX, BoundX), 0, 0};
    node.SetPosition(position);
    PlayerMono::UpdateTransform(position, node.Rotation());
}

}  // namespace Telvaro
