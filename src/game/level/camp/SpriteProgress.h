#pragma once

#include "engine/graphics/MaterialProperties.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A picture that fills up over a dim copy of itself, with a glow that keeps rising through it.
class SpriteProgress : public Component {
public:
    SpriteRenderer* m_OuterProgress = nullptr;
    SpriteRenderer* m_InnerProgress = nullptr;
    /// The fill at progress 0 and 1.
    float m_ProgressStartAt = 0;
    float m_ProgressEndAt = 1;

    bool m_DisableGlow = false;
    SpriteRenderer* m_GlowImage = nullptr;
    Node* m_GlowTransform = nullptr;
    float m_GlowStartY = 0;
    float m_GlowEndY = 0;
    float m_Interval = 0;
    float m_Duration = 0;
    float m_FadeInsertTime = 0;

    void SetProgress(float progress);
    void SyncSprite(const Sprite* newSprite);

private:
    static constexpr Engine::FloatProperty Progress1{"_Progress"};

    void OnCreate() override;
    void OnFirstFrame() override;

    Color _glowDefaultColor;
    Vec3 _glowStartPos;
};

}  // namespace Telvaro
