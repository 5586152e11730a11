#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/NameId.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class Animator;
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Telvaro {

/// The day's chest: it slides in, opens at a tap, and closes and leaves by itself.
class Chest : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr Engine::NameId OpenChest1{"OpenChest"};
    static constexpr Engine::NameId CloseChest{"CloseChest"};

    Engine::ParticleSystem* m_OpenParticle = nullptr;
    Engine::SpriteRenderer* m_Renderer = nullptr;
    Engine::Animator* m_Animator = nullptr;
    Engine::BoxCollider* m_Collider = nullptr;
    float m_SendDelay = 0.2f;
    float m_ChestMoveDuration = 0;
    float m_OpenAnimationDuration = 0;
    float m_CloseAnimationDuration = 0;
    float m_HideX = 15;
    Engine::Node* m_HandTransform = nullptr;
    Engine::SpriteRenderer* m_HandRenderer = nullptr;
    std::string m_SlideSound;
    std::string m_OpenSound;
    std::string m_CloseSound;

    /// Raised when the lid is fully open.
    Engine::Event<> OnChestOpen;

    void MoveToCenter();
    void SendAway(float delay);

private:
    void OnCreate() override;
    void OnPointerClick(const Engine::PointerEvent&) override;
    void OpenChest();
    void ShowHand();
    void HideHand();

    bool _isClickEnabled = false;
    Engine::Vec3 _hidePosition;
    const Engine::Sprite* _defaultSprite = nullptr;
    Engine::Sequence _slide;
    Engine::Tween _waitTween;
    Engine::Tween _handFade;
    Engine::Sequence _handPunchSeq;
};

}  // namespace Telvaro
