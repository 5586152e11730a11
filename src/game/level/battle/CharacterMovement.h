#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
class CharacterAnimation;
class CharacterBrain;
class HealthBar;

/// Walks a unit along its waypoints, and after them towards its target or straight across the field and off it.
class CharacterMovement : public Component {
public:
    Character* m_Character = nullptr;
    CharacterBrain* m_CharacterBrain = nullptr;
    CharacterAnimation* m_CharacterAnimation = nullptr;
    /// May be missing.
    HealthBar* m_HealthBar = nullptr;

    Event<int> OnWaypointReached;
    Event<> OnWaypointCycleEnd;

    void GetComps();

    void SetWaypoints(std::span<const Vec2> waypoints, bool forceToStart);
    /// Also empties both waypoint events.
    void ClearWaypoints();
    void StartMoving();
    void Halt(bool triggerAnimation);
    /// Faces the unit left for a negative direction, and otherwise right.
    void ChangeXScale(float directionX);

private:
    static constexpr float STOP_DISTANCE = 0.05f;

    void OnCreate() override;
    void OnFrame() override;

    void FollowWaypoints();
    void RoamField();
    void LeaveField();
    Vec2 OffsetTo(Vec2 point) const;
    void Step(Vec2 offset);

    std::vector<Vec2> _waypoints;
    std::size_t _lastWaypointIndex = 0;
    float _moveSpeed = 0;
};

}  // namespace Telvaro
