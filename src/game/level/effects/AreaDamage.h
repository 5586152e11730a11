#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Hurts the collider's unit, if it belongs to the side opposed to the source and can be targeted.
void DamageOpponent(const BoxCollider& collider, int damage, bool sourceIsFriendly);

/// Hurts the opponents among those that an area query finds on `targetLayer`.
void DealAreaDamage(Vec2 centre, float radius, Engine::LayerMask targetLayer, int damage, bool sourceIsFriendly);

}  // namespace Telvaro
