/*
 * Moves a unit in two phases, chosen each frame by whether it has waypoints. FollowWaypoints walks
 * the path and clears it at the end; after that RoamField switches the brain on and off by
 * position, heads for the target and hands over to the attack once it is in reach. The attack
 * gives control back through StartMoving.
 */
#include "game/level/battle/CharacterMovement.h"

#include <algorithm>

#include "game/data/CharacterConfigData.h"
#include "game/foundation/Constants.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/CharacterBrain.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/HealthBar.h"
#include "game/level/flow/CombatManager.h"

namespace Telvaro {

void CharacterMovement::GetComps() {
    m_Character = GetNode().Get<Character>();
    m_CharacterBrain = GetNode().Get<CharacterBrain>();
    m_CharacterAnimation = GetNode().Get<CharacterAnimation>();
    m_HealthBar = GetNode().GetInChildren<HealthBar>();
}

void CharacterMovement::OnCreate() {
    SetEnabled(false);
    _moveSpeed = m_Character->ConfigData->MoveSpeed;
}

void CharacterMovement::SetWaypoints(std::span<const Vec2> waypoints, bool forceToStart) {
    _waypoints.assign(waypoints.begin(), waypoints.end());
    _lastWaypointIndex = 0;
    if (forceToStart && !_waypoints.empty()) GetNode().SetPosition(Vec3(_waypoints.front(), 0));
}

void CharacterMovement::ClearWaypoints() {
    _waypoints.clear();
    _lastWaypointIndex = 0;
    OnWaypointReached.Clear();
    OnWaypointCycleEnd.Clear();
}

void CharacterMovement::StartMoving() {
    _moveSpeed = m_Character->ConfigData->MoveSpeed;
    m_CharacterAnimation->Run();
    SetEnabled(true);
}

void CharacterMovement::Halt(bool triggerAnimation) {
    if (triggerAnimation) m_CharacterAnimation->Idle();
    SetEnabled(false);
}

// Writes the scale outright, so any other width of the unit is lost. The health bar is a child and
// would be mirrored too, so it is told the direction.
void CharacterMovement::ChangeXScale(float directionX) {
    GetNode().LocalScale.x = directionX < 0 ? -1 : 1;
    if (m_HealthBar) m_HealthBar->UpdateXScale(directionX);
}

void CharacterMovement::OnFrame() {
    if (!CombatManager::Instance->IsCombatRunning) return;

    if (_waypoints.empty()) {
        RoamField();
    } else {
        FollowWaypoints();
    }
}

void CharacterMovement::FollowWaypoints() {
    if (glm::length(OffsetTo(_waypoints[_lastWaypointIndex])) < STOP_DISTANCE) {
        OnWaypointReached.Raise(static_cast<int>(_lastWaypointIndex));
        if (++_lastWaypointIndex >= _waypoints.size()) {
            // Raised before ClearWaypoints, which empties this event as well. Waypoints set by a
            // handler would be wiped with the old ones.
            OnWaypointCycleEnd.Raise();
            ClearWaypoints();
            return;
        }
    }

    // Measured again, as the index may just have moved on. With speed 2 and a frame of 0.1 seconds
    // the step is 0.2, cut to 0.12 if only that much is left.
    const Vec2 offset = OffsetTo(_waypoints[_lastWaypointIndex]);
    const Vec2 direction = Engine::Normalized(offset);
    ChangeXScale(direction.x);
    // On a slow device a whole step could carry the unit back and forth over the waypoint for ever.
    Step(direction * std::min(_moveSpeed * Time::Delta(), glm::length(offset)));
}

void CharacterMovement::RoamField() {
    CharacterBrain& brain = *m_CharacterBrain;
    const float x = GetNode().Position().x;
    const bool inBand = std::abs(x) <= Constants::CharacterBrainBoundXAbs;
    // Switches only when the state has to change: Activate drops the target and would force a new
    // search if it were called every frame.
    if (brain.IsEnabled() && !inBand) brain.Deactivate();
    if (!brain.IsEnabled() && inBand) brain.Activate();

    const float forward = m_Character->IsFriendly() ? 1 : -1;
    // The sign lets one test serve both sides. If the bound were 10, an enemy at x -10.5 would
    // give 10.5 and leave, while one at 10.5 would give -10.5 and walk on.
    if (x * forward >= Constants::CharacterMoveBoundXAbs) {
        LeaveField();
        return;
    }

    const Vec2 direction =
        brain.HasValidTarget() ? Engine::Normalized(OffsetTo(brain.Target->GetNode().Position())) : Vec2(forward, 0);
    ChangeXScale(direction.x);
    if (brain.IsEnabled() && m_Character->CharacterAttack->AttackIfPossible()) {
        // The attack is enabled by now and sets its own animation, so no idle is played.
        Halt(false);
        return;
    }
    Step(direction * _moveSpeed * Time::Delta());
}

void CharacterMovement::LeaveField() {
    CombatManager& combat = *CombatManager::Instance;
    if (!m_Character->IsFriendly()) combat.PlayerHp->TakeDamage(1);
    combat.RegisterCharacterDiminish(*m_Character);
    m_Character->ResetCharacter();
}

Vec2 CharacterMovement::OffsetTo(Vec2 point) const {
    return point - Vec2(GetNode().Position());
}

// Offsets are measured between world positions but added to the local one, so the unit's parent
// must be neither turned nor scaled.
void CharacterMovement::Step(Vec2 offset) {
    GetNode().LocalPosition += Vec3(offset, 0);
}

}  // namespace Telvaro
