/*
 * Places the patch, starts its particles and runs a repeating sequence that damages the area
 * around it. Activating it again drops the earlier run and restarts the count.
 */
#include "game/level/effects/Fire.h"

#include "engine/graphics/ParticleSystem.h"
#include "game/level/effects/AreaDamage.h"
#include "game/level/flow/CombatManager.h"

namespace Telvaro {

namespace {

constexpr int TickCount = 5;
constexpr float TickInterval = 1;
constexpr int TickDamage = 10;
constexpr float Radius = 1;

}  // namespace

void Fire::Activate(Vec3 position, Engine::LayerMask targetLayer, bool isFriendly) {
    // Must come before the new start, or the old run's completion would stop the new particles.
    _sequence.Stop();
    m_Particle->Stop();

    GetNode().SetPosition(position);
    m_Particle->Play();
    // The wait leads each cycle, so the ticks fall at 1, 2, 3, 4 and 5 seconds, and a target that
    // stays throughout takes 5 * 10 = 50.
    _sequence = NewSequence()
                    .Wait(TickInterval)
                    .Call([this, targetLayer, isFriendly] { Tick(targetLayer, isFriendly); })
                    .Cycles(TickCount)
                    .OnComplete([this] { m_Particle->Stop(); });
}

void Fire::Tick(Engine::LayerMask targetLayer, bool isFriendly) const {
    // A tick outside combat does no damage but still uses up one of the five.
    if (CombatManager::Instance->IsCombatRunning) {
        DealAreaDamage(GetNode().Position(), Radius, targetLayer, TickDamage, isFriendly);
    }
}

}  // namespace Telvaro
