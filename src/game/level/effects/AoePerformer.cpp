/*
 * Runs a circle query against the physics world, and reports no hits, with a log message, while no
 * instance exists.
 */
#include "game/level/effects/AoePerformer.h"

#include "engine/physics/Physics.h"
#include "engine/services/Log.h"

namespace Telvaro {

AoeHits AoePerformer::PerformAoe(Vec2 position, float radius, Engine::LayerMask targetLayer) {
    AoeHits result;
    if (_instance) {
        result.HitCount = Engine::GetPhysics().OverlapCircle(position, radius, targetLayer, result.Hits);
    } else {
        Engine::Log::Info("Aoe performer not initialized");
    }
    return result;
}

}  // namespace Telvaro
