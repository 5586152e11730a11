/*
 * Drives a fill through a material property and loops a glow that rises, fades and waits. With the
 * glow disabled, its image and node are never touched.
 */
#include "game/level/camp/SpriteProgress.h"

#include "engine/graphics/SpriteRenderer.h"

namespace Telvaro {

void SpriteProgress::OnCreate() {
    if (m_DisableGlow) return;
    // Kept before the alpha is cleared, as each cycle restores this colour.
    _glowDefaultColor = m_GlowImage->m_Color;
    m_GlowImage->m_Color.a = 0;
    _glowStartPos = m_GlowTransform->LocalPosition;
    _glowStartPos.y = m_GlowStartY;
}

void SpriteProgress::OnFirstFrame() {
    if (m_DisableGlow) return;
    // The fade ends together with the rise: with a duration of 2 and an insert time of 1.5, it
    // lasts 0.5.
    NewSequence()
        .Call([this] {
            m_GlowTransform->LocalPosition = _glowStartPos;
            m_GlowImage->m_Color = _glowDefaultColor;
        })
        .Then(Tween::LocalPositionY(*m_GlowTransform, m_GlowEndY, m_Duration))
        .At(m_FadeInsertTime, Tween::Alpha(*m_GlowImage, 0, m_Duration - m_FadeInsertTime))
        .Wait(m_Interval)
        .Cycles(Endless);
}

void SpriteProgress::SetProgress(float progress) {
    m_InnerProgress->m_Properties[Progress1] = Engine::Lerp(m_ProgressStartAt, m_ProgressEndAt, progress);
}

void SpriteProgress::SyncSprite(const Sprite* newSprite) {
    m_OuterProgress->m_Sprite = newSprite;
    m_InnerProgress->m_Sprite = newSprite;
}

}  // namespace Telvaro
