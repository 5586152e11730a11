/*
 * Takes a unit's icon from its skin's idle picture; without a skin, clears it.
 */
#include "game/data/CharacterConfigData.h"

#include "engine/assets/Sprite.h"

namespace Telvaro {

void CharacterConfigData::ExtractIdleSpriteFromLibrary() {
    m_SpriteIcon = m_CharacterSpriteLibrary ? m_CharacterSpriteLibrary->GetSprite("Idle", "Idle_0") : nullptr;
}

}  // namespace Telvaro
