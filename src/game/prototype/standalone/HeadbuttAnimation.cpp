/*
 * Plays a headbutt as one sequence of tilt, swing, hit and return. The damage falls between swing
 * and return, and the attacker's target checking is unblocked once the body is back.
 */
#include "game/prototype/standalone/HeadbuttAnimation.h"

#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/Health.h"

namespace Telvaro {

void HeadbuttAnimation::GoForIt(Health& targetHealth, Health& myHealth, int damage) {
    // Holds Refs, not the references passed in, because either fighter may be gone by the time the
    // swing ends; both are tested then.
    const auto hit = [target = Ref(&targetHealth), own = Ref(&myHealth), damage] {
        if (own && target && own->IsAlive() && target->IsAlive()) target->TakeDamage(damage);
    };

    _sequence.Complete();
    _sequence =
        NewSequence()
            .Then(Tween::LocalRotation(*m_BodyTransform, m_TiltBackAngle, m_TiltBackDuration).Eased(m_TiltBackEase))
            .Then(Tween::LocalRotation(*m_BodyTransform, m_TiltForwardAngle, m_TiltForwardDuration)
                      .Eased(m_TiltForwardEase))
            .Call(hit)
            .Then(Tween::LocalRotation(*m_BodyTransform, {}, m_ReturnDuration).Eased(m_ReturnEase))
            .OnComplete([this] {
                if (m_CharacterAttack) m_CharacterAttack->UnblockTargetChecking();
            });
}

}  // namespace Telvaro
