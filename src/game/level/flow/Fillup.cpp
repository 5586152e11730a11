/*
 * Sets each listed sprite to a quarter of full alpha, then starts an endless tween to full alpha
 * on it.
 */
#include "game/level/flow/Fillup.h"

#include "engine/graphics/SpriteRenderer.h"

namespace Telvaro {

void Fillup::GetAll() {
    m_SpriteRenderers = GetNode().GetAllInChildren<SpriteRenderer>();
}

void Fillup::OnFirstFrame() {
    for (SpriteRenderer* sprite : m_SpriteRenderers) {
        sprite->m_Color.a = 0.25f;
        Tween::Alpha(*sprite, 1, m_Duration).Cycles(Endless);
    }
}

}  // namespace Telvaro
