/*
 * Lists the level tiles in the reverse of the order the world finds them, behind those already
 * listed.
 */
#include "game/prototype/widgets/LevelProgressionUi.h"

#include "engine/scene/World.h"
#include "game/prototype/widgets/LevelCard.h"

namespace Telvaro {

void LevelProgressionUi::FindLevelCards() {
    const std::vector<LevelCard*> cards = Engine::GetWorld().FindAll<LevelCard>();
    m_AvailableLevelCards.insert(m_AvailableLevelCards.end(), cards.rbegin(), cards.rend());
}

}  // namespace Telvaro
