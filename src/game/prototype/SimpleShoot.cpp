/*
 * Counts frame time up to Period, sends the bullet off, and on arrival puts it back, hides it and
 * raises the event.
 */
#include "game/prototype/SimpleShoot.h"

#include "game/prototype/Enemy.h"

namespace Telvaro {

void SimpleShoot::OnFrame() {
    m_ShootInterval += Time::Delta();
    if (m_ShootInterval < Period) return;
    m_ShootInterval = 0;

    m_Bullet->SetActive(true);
    // The enemy's position is read once, at launch, so the bullet doesn't follow a moving target.
    // FlightTime must stay below Period, since there is one bullet to reuse.
    NewSequence()
        .Then(Tween::Position(*m_Bullet, m_EnemyTarget->GetNode().Position(), FlightTime).Eased(Ease::Linear))
        .Call([this] { RecallBullet(); });
}

void SimpleShoot::RecallBullet() {
    m_Bullet->SetPosition(GetNode().Position());
    m_Bullet->SetActive(false);
    OnBulletArrived.Raise();
}

}  // namespace Telvaro
