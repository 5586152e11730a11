/*
 * Moves a target point along an arc and draws the node towards it on each frame, until the point
 * nears the end.
 */
#include "game/shell/widgets/MoveAlongACircularPath.h"

#include "engine/core/Rotation.h"

namespace Telvaro {

void MoveAlongACircularPath::Move(Vec3 startPos, Vec3 center, Vec3 angleAxis, float duration) {
    if (_isMoving) return;
    m_StartPos = startPos;
    m_CenterPos = center;
    m_AngleWithAxis = angleAxis;
    m_Duration = duration;
    _isMoving = true;
    _finalPos = ArcPoint(1);
    _elapsedTime = 0;
}

std::array<MoveAlongACircularPath::Gizmo, 3> MoveAlongACircularPath::GetGizmos() const {
    constexpr Color Cyan{0, 1, 1, 1};
    return {{{m_StartPos, 0.2f, Cyan}, {m_CenterPos, 0.3f, Colors::Red}, {ArcPoint(1), 0.35f, Colors::Green}}};
}

void MoveAlongACircularPath::OnFrame() {
    if (!_isMoving) return;
    _elapsedTime += Time::Delta();
    // A duration of zero or less goes straight to the end.
    const float share = m_Duration > 0 ? Engine::Clamp01(_elapsedTime / m_Duration) : 1;
    const Vec3 point = ArcPoint(share);

    Node& node = GetNode();
    // The share is also the weight: at 0.25 the node closes a quarter of its gap to the point, at
    // 1 all of it.
    node.SetPosition(Engine::Lerp(node.Position(), point, share));
    if (EnableRotation) node.SetRotation(glm::slerp(node.Rotation(), Engine::LookRotation(_finalPos - point), share));

    if (Engine::SquaredLength(_finalPos - point) >= 0.05f) return;
    // Cleared before the event, so that a listener may start the next move.
    _isMoving = false;
    OnMoveComplete.Raise();
}

Vec3 MoveAlongACircularPath::ArcPoint(float share) const {
    return m_CenterPos + Engine::FromEuler(m_AngleWithAxis * share) * (m_StartPos - m_CenterPos);
}

}  // namespace Telvaro
