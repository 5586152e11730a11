#pragma once

#include <array>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Swings its node along an arc about a centre.
class MoveAlongACircularPath : public Component {
public:
    /// A wire sphere that marks a point of the path for whoever is setting it up.
    struct Gizmo {
        Vec3 Centre;
        float Radius = 0;
        Color Tint;
    };

    /// Also turns it towards the end of the arc.
    bool EnableRotation = false;
    Vec3 m_StartPos;
    Vec3 m_CenterPos;
    /// The whole swing, as Euler angles in degrees.
    Vec3 m_AngleWithAxis;
    float m_Duration = 0;

    Event<> OnMoveComplete;

    /// Ignored during a move.
    void Move(Vec3 startPos, Vec3 center, Vec3 angleAxis, float duration);
    bool IsMoving() const { return _isMoving; }
    /// The start, the centre and the end.
    std::array<Gizmo, 3> GetGizmos() const;

private:
    void OnFrame() override;
    Vec3 ArcPoint(float share) const;

    bool _isMoving = false;
    float _elapsedTime = 0;
    Vec3 _finalPos;
};

}  // namespace Telvaro
