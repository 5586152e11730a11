/*
 * Flies the axe along two curved legs, out to the target point and back, moving it a share of the
 * leg each frame. The trigger deals damage separately from the movement, so both legs hurt. The
 * attack passed to Activate must outlive the flight, as it is called at the end.
 */
#include "game/level/effects/LeviathanAxe.h"

#include "engine/physics/BoxCollider.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/effects/AreaDamage.h"
#include "game/level/effects/CurveMovement.h"
#include "game/level/flow/AutoRotator.h"

namespace Telvaro {

void LeviathanAxe::Activate(Vec3 position, Vec3 targetPosition, int damage, CharacterAttack& attack) {
    _traverseCount = 0;
    _damage = damage;
    _starPos = position;
    _targetPos = targetPosition;
    _attack = &attack;
    GetNode().SetPosition(position);
    m_AutoRotator->ResetRotation();
    // Resets the progress and sets the curve before the node becomes active and frames can move
    // it.
    StartLeg(_starPos, _targetPos, false);
    GetNode().SetActive(true);
}

void LeviathanAxe::OnCreate() {
    m_Trigger->OnTriggerEnter.Subscribe(this, &LeviathanAxe::OnTriggerEnter);
}

void LeviathanAxe::OnFrame() {
    if (CurveMovement::HasArrived(_percent)) {
        // The first arrival makes the count 1 and turns the axe round; the second makes it 2 and
        // ends the flight.
        if (++_traverseCount == 2) {
            _attack->MakeWeaponVisible();
            GetNode().SetActive(false);
            return;
        }
        // Swaps the ends and bends the other way, then goes on to take the first step back in this
        // same frame.
        StartLeg(_targetPos, _starPos, true);
    }
    _percent += m_Speed * Time::Delta();
    GetNode().SetPosition(m_CurveMovement->GetPositionInBezierCurve(_percent));
}

void LeviathanAxe::OnTriggerEnter(BoxCollider& other) {
    // The axe counts as friendly whoever threw it, so it hurts the enemy side.
    DamageOpponent(other, _damage, true);
}

void LeviathanAxe::StartLeg(Vec3 from, Vec3 to, bool upward) {
    _percent = 0;
    m_CurveMovement->Init(from, to, 0.4f, 0.6f, Random::Range(m_CurveStrengthRange.x, m_CurveStrengthRange.y), upward);
}

}  // namespace Telvaro
