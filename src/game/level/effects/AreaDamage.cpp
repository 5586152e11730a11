/*
 * Turns the colliders found in a circle into damage on the units that own them.
 */
#include "game/level/effects/AreaDamage.h"

#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/AoePerformer.h"

namespace Telvaro {

void DamageOpponent(const BoxCollider& collider, int damage, bool sourceIsFriendly) {
    // The side is flipped to search the source's opponents, so a collider with no unit there, or
    // one that can't be targeted, takes no damage.
    Character* unit = CharacterSpawner::GetCharacterById(collider.GetNode().Id(), !sourceIsFriendly);
    if (unit && unit->CanBeTargeted()) unit->CharacterHealth->TakeDamage(damage);
}

void DealAreaDamage(Vec2 centre, float radius, Engine::LayerMask targetLayer, int damage, bool sourceIsFriendly) {
    const AoeHits found = AoePerformer::PerformAoe(centre, radius, targetLayer);
    for (int i = 0; i < found.HitCount; ++i) DamageOpponent(*found.Hits[i], damage, sourceIsFriendly);
}

}  // namespace Telvaro
