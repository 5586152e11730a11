#pragma once

#include "game/data/ProjectilePropertiesSo.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
class CurveMovement;

/// Flies along a curve to where its target stood at launch, and hits on arrival wherever the target is by then.
class Projectile : public Component {
public:
    const ProjectilePropertiesSo* m_Properties = nullptr;
    ProjectileType m_Type = ProjectileType::Arrow;
    CurveMovement* m_CurveMovement = nullptr;
    /// The child that is seen and turned. Paths run from feet to feet, so it is held above them.
    Node* m_Body = nullptr;
    float m_LaunchHeight = 0;
    float m_HitHeight = 0;

    /// A projectile that is still flying starts afresh, and its earlier flight never hits. A single shot spares its
    /// target once that has fallen, even when the unit is back in play by the time the shot lands.
    void Activate(Vec3 position, Character& target, int damage, bool isFriendly);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ChoosePath(Vec3 from, Vec3 to);
    void TurnAlong(Vec3 step);
    void DealDamage();
    void PlayExplosionParticle();
    void ResetEverything();

    const ProjectileData* _data = nullptr;
    Character* _target = nullptr;
    Engine::Lifetime _targetLife;
    float _percent = 0;
    int _damage = 0;
    bool _isFriendly = false;
};

}  // namespace Telvaro
