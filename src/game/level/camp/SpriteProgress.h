#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/MaterialProperties.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Telvaro {

/// A picture that fills up over a dim copy of itself, with a glow that keeps rising through it.
class SpriteProgress : public Engine::Component {
public:
    Engine::SpriteRenderer* m_OuterProgress = nullptr;
    Engine::SpriteRenderer* m_InnerProgress = nullptr;
    /// The fill at progress 0 and 1.
    float m_ProgressStartAt = 0;
    float m_ProgressEndAt = 1;

    bool m_DisableGlow = false;
    Engine::SpriteRenderer* m_GlowImage = nullptr;
    Engine::Node* m_GlowTransform = nullptr;
    float m_GlowStartY = 0;
    float m_GlowEndY = 0;
    float m_Interval = 0;
    float m_Duration = 0;
    float m_FadeInsertTime = 0;

    void SetProgress(float progress);
    void SyncSprite(const Engine::Sprite* newSprite);

private:
    static constexpr Engine::FloatProperty Progress1{"_Progress"};

    void OnCreate() override;
    void OnFirstFrame() override;

    Engine::Color _glowDefaultColor;
    Engine::Vec3 _glowStartPos;
};

}  // namespace Telvaro
