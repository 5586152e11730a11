#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Enemy;

/// Fires its one harmless bullet at an enemy every two seconds.
class SimpleShoot : public Component {
public:
    static constexpr float Period = 2;
    static constexpr float FlightTime = 0.5f;

    Enemy* m_EnemyTarget = nullptr;
    Node* m_Bullet = nullptr;
    /// The time since the last shot; as a setting, it decides when the first one comes.
    float m_ShootInterval = Period;

    /// The bullet has reached the place at which it was aimed.
    Event<> OnBulletArrived;

private:
    void OnFrame() override;
    void RecallBullet();
};

}  // namespace Telvaro
