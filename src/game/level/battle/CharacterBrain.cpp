/*
 * Gives a unit its Target by going through the other side's active units at intervals and keeping
 * the nearest. OnFrame counts down to the next search, and Restart clears the countdown and the
 * target together, so an old choice does not outlive a switch on or off.
 */
#include "game/level/battle/CharacterBrain.h"

#include <limits>

#include "game/foundation/Constants.h"
#include "game/level/battle/Character.h"
#include "game/level/flow/CombatManager.h"

namespace Telvaro {

void CharacterBrain::GetComps() {
    m_Character = GetNode().Get<Character>();
}

// Needed because Target is kept until the next search, even if that unit can no longer be
// attacked.
bool CharacterBrain::HasValidTarget() const {
    return Target && Target->CanBeTargeted();
}

void CharacterBrain::Restart(bool enabled) {
    SetEnabled(enabled);
    _searchTimer = 0;
    Target = nullptr;
}

void CharacterBrain::OnFrame() {
    if (_searchTimer > 0) {
        _searchTimer -= Time::Delta();
        return;
    }
    SearchTarget();
    _searchTimer = Constants::BRAIN_SEARCH_DELAY;
}

void CharacterBrain::SearchTarget() {
    constexpr float EnemyRangeSqr = Constants::ENEMY_TARGET_SEARCH_RANGE * Constants::ENEMY_TARGET_SEARCH_RANGE;
    const CombatManager& combat = *CombatManager::Instance;
    const bool friendly = m_Character->IsFriendly();
    const Vec3 position = GetNode().Position();

    Target = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Character* other : friendly ? combat.ActiveEnemyCharacters : combat.ActivePlayerCharacters) {
        // On purpose: a unit that is not on the field hides all who joined the fight after it.
        if (!other->CanBeTargeted()) break;

        const float distanceSqr = Engine::SquaredLength(other->GetNode().Position() - position);
        // Enemies look only as far as their search range, friendly units at any distance. Of two
        // equally near units the earlier in the list stays, because the comparison is strict.
        if (distanceSqr < best && (friendly || distanceSqr <= EnemyRangeSqr)) {
            Target = other;
            best = distanceSqr;
        }
    }
}

}  // namespace Telvaro
