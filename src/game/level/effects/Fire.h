#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A burning patch that hurts the other side around it five times, a second apart.
class Fire : public Component {
public:
    ParticleSystem* m_Particle = nullptr;

    /// `isFriendly` is the side that left it. A patch that still burns deals none of its left-over ticks.
    void Activate(Vec3 position, Engine::LayerMask targetLayer, bool isFriendly);

private:
    void Tick(Engine::LayerMask targetLayer, bool isFriendly) const;

    Sequence _sequence;
};

}  // namespace Telvaro
