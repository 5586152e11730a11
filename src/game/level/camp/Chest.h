/*
 * Declares the chest's settings and its two outside commands. The owner calls `MoveToCenter` and
 * listens to `OnChestOpen`; after a tap the chest calls `SendAway` itself.
 */
#pragma once

#include <string>

#include "engine/core/NameId.h"
#include "engine/ui/PointerHandler.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The day's chest: it slides in, opens at a tap, and closes and leaves by itself.
class Chest : public Component, public Engine::PointerHandler {
public:
    static constexpr Engine::NameId OpenChest1{"OpenChest"};
    static constexpr Engine::NameId CloseChest{"CloseChest"};

    ParticleSystem* m_OpenParticle = nullptr;
    SpriteRenderer* m_Renderer = nullptr;
    Animator* m_Animator = nullptr;
    BoxCollider* m_Collider = nullptr;
    // Wait between `OnChestOpen` and the start of closing.
    float m_SendDelay = 0.2f;
    float m_ChestMoveDuration = 0;
    float m_OpenAnimationDuration = 0;
    float m_CloseAnimationDuration = 0;
    // The x from which the chest enters and to which it leaves.
    float m_HideX = 15;
    Node* m_HandTransform = nullptr;
    SpriteRenderer* m_HandRenderer = nullptr;
    std::string m_SlideSound;
    std::string m_OpenSound;
    std::string m_CloseSound;

    /// Raised when the lid is fully open.
    Event<> OnChestOpen;

    void MoveToCenter();
    void SendAway(float delay);

private:
    void OnCreate() override;
    void OnPointerClick(const Engine::PointerEvent&) override;
    void OpenChest();
    void ShowHand();
    void HideHand();

    // True from the end of the slide in until the first tap.
    bool _isClickEnabled = false;
    Vec3 _hidePosition;
    const Sprite* _defaultSprite = nullptr;
    Sequence _slide;
    // These three follow one another: the wait for the hand, its fade and its endless pulse.
    Tween _waitTween;
    Tween _handFade;
    Sequence _handPunchSeq;
};

}  // namespace Telvaro
