/*
 * Moves its node towards the player plus an offset on each frame and, if asked, turns it to match
 * the player's rotation. Unless the move is instant, each frame covers a share of what remains, so
 * the node slows down as it gets near.
 */
#include "game/prototype/FollowPlayer.h"

#include "game/prototype/PlayerMono.h"

namespace Telvaro {

namespace {

/// The normalised blend, the short way round.
Engine::Quat Blend(const Engine::Quat& from, const Engine::Quat& to, float share) {
    // A quaternion and its negative stand for the same turn, so the sign can be flipped freely.
    // The weighted sum is not of unit length, hence the normalising.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

}  // namespace

void FollowPlayer::OnFrame() {
    Node& node = GetNode();
    const Vec3 position = node.Position();
    Vec3 target = PlayerMono::GetPosition() + m_Offset;
    if (m_IgnoreY) target.y = position.y;

    // At speed 5 a frame of 0.02 seconds covers a tenth of the gap; the clamp keeps a long frame
    // from overshooting.
    node.SetPosition(m_Instant ? target : Engine::Lerp(position, target, Engine::Clamp01(m_Speed * Time::Delta())));
    if (!m_CopyRotation) return;
    const float turn = m_Instant ? 1 : Engine::Clamp01(m_RotationSpeed * Time::Delta());
    node.SetRotation(Blend(node.Rotation(), PlayerMono::GetRotation(), turn));
}

}  // namespace Telvaro
