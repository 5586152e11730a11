/*
 * Runs one shader amount from one end of its range to the other on all the sprites, where a lower
 * amount means more visible.
 */
#include "game/level/effects/SpriteFade.h"

#include "engine/graphics/SpriteRenderer.h"

namespace Telvaro {

void SpriteFade::ToggleFade(bool toggle, float duration) {
    const float from = toggle ? FadedValue : VisibleValue;
    const float to = toggle ? VisibleValue : FadedValue;
    // Applies the starting amount at once, so that no frame shows the old one before the tween
    // first updates.
    SetAmount(from);
    Tween::Custom(*this, from, to, duration, [this](float amount) { SetAmount(amount); });
}

void SpriteFade::SetAmount(float amount) {
    constexpr Engine::FloatProperty FadeAmount{"_FadeAmount"};
    for (SpriteRenderer* renderer : m_Renderers) renderer->m_Properties[FadeAmount] = amount;
}

}  // namespace Telvaro
