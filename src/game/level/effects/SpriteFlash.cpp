/*
 * Animates one flash strength across all the sprites through a single tween, so a new change of
 * strength replaces the last. Brief flashes rise and fall by themselves, while a staying flash is
 * held by a flag until it is reverted. Tints are separate: they alter the sprites' own colour and
 * leave the strength alone.
 */
#include "game/level/effects/SpriteFlash.h"

#include "engine/graphics/SpriteRenderer.h"

namespace Telvaro {

namespace {

constexpr Engine::ColorProperty FlashColor{"_FlashColor"};
constexpr Engine::FloatProperty FlashAmount{"_FlashAmount"};
constexpr Engine::FloatProperty Tint{"_Tint"};
constexpr Engine::FloatProperty HitEffectBlend{"_HitEffectBlend"};

}  // namespace

void SpriteFlash::Flash(Color flashColor) {
    // The sequence covers just the rise: it ends as the fall begins, so a flash asked for during
    // the fall is accepted and takes over the tween.
    if (_flashSequence.IsAlive()) return;
    if (m_FlashMaterial) SetFlashColor(flashColor);
    ChangeStrength(0, 1, m_FlashInDuration);
    _flashSequence = NewSequence().Wait(m_FlashInDuration).Call([this] { ChangeStrength(1, 0, m_FlashOutDuration); });
}

void SpriteFlash::FlashStay(Color newColor) {
    // A second call while one stays is ignored, and so the first colour is kept.
    if (!m_FlashMaterial || _isFlashing) return;
    _isFlashing = true;
    SetFlashColor(newColor);
    ChangeStrength(0, 1, m_FlashInDuration);
}

void SpriteFlash::RevertFlash(bool animate) {
    // Without a staying flash there is nothing to undo, and a brief flash is left to finish.
    if (!_isFlashing) return;
    _isFlashing = false;
    if (animate) {
        ChangeStrength(1, 0, m_FlashOutDuration);
    } else {
        // The tween must stop before the strength is cleared, or its next update would bring the
        // flash back.
        _strengthTween.Stop();
        SetStrength(0);
    }
}

void SpriteFlash::TintStay(Color tintColor) {
    for (SpriteRenderer* renderer : m_Renderers) Tween::Tint(*renderer, tintColor, m_FlashInDuration);
}

void SpriteFlash::RevertTint(bool animate) {
    for (SpriteRenderer* renderer : m_Renderers) {
        if (animate) {
            Tween::Tint(*renderer, Colors::White, m_FlashOutDuration);
        } else {
            renderer->m_Color = Colors::White;
        }
    }
}

void SpriteFlash::SetFlashColor(Color color) {
    for (SpriteRenderer* renderer : m_Renderers) {
        renderer->m_Properties[FlashColor] = color;
        renderer->m_Properties[Tint] = 0;
    }
}

void SpriteFlash::SetStrength(float strength) {
    // The two kinds of material expose their strength under different names, so the flag picks
    // which property is driven.
    const Engine::FloatProperty property = m_FlashMaterial ? FlashAmount : HitEffectBlend;
    for (SpriteRenderer* renderer : m_Renderers) renderer->m_Properties[property] = strength;
}

void SpriteFlash::ChangeStrength(float from, float to, float duration) {
    _strengthTween.Stop();
    _strengthTween = Tween::Custom(*this, from, to, duration, [this](float strength) { SetStrength(strength); });
}

}  // namespace Telvaro
