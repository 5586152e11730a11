/*
 * Takes the chest through one visit: it slides in, accepts a single tap, plays its opening, raises
 * `OnChestOpen`, then closes and slides out. `_slide` holds both the entry and the exit, so a new
 * entry can cut off an exit. The pointing hand runs on timers of its own, which both a new entry
 * and a tap reset.
 */
#include "game/level/camp/Chest.h"

#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

namespace {

constexpr float HandDelay = 3;

}  // namespace

void Chest::OnCreate() {
    // Unseen until the first `MoveToCenter` restores the scale.
    GetNode().SetScale(0);
    m_Animator->SetEnabled(false);
    _hidePosition = GetNode().LocalPosition;
    _hidePosition.x = m_HideX;
    _defaultSprite = m_Renderer->m_Sprite;
    m_Collider->SetEnabled(false);
}

void Chest::MoveToCenter() {
    // A quick reroll can call the chest back while it is still leaving.
    _slide.Stop();
    HideHand();
    // An exit that was cut short may not have reached its last step, which puts this sprite back.
    m_Renderer->m_Sprite = _defaultSprite;

    Node& node = GetNode();
    node.SetScale(1);
    node.LocalPosition = _hidePosition;
    node.LocalAngles = {};
    AudioManager::Play(m_SlideSound);
    // Taps count only once the chest has arrived.
    _slide = NewSequence().Then(Tween::LocalPositionX(node, 0, m_ChestMoveDuration).Eased(Ease::OutBack)).Call([this] {
        _isClickEnabled = true;
        m_Collider->SetEnabled(true);
    });
    // The wait starts together with the slide: with a move of 1 the hand shows at 4, which is 3
    // after the arrival.
    _waitTween = Delay(m_ChestMoveDuration + HandDelay, [this] { ShowHand(); });
}

void Chest::SendAway(float delay) {
    _slide = NewSequence()
                 .Wait(delay + 0.001f)
                 .Call([this] {
                     AudioManager::Play(m_CloseSound);
                     m_Animator->SetTrigger(CloseChest);
                 })
                 .Wait(m_CloseAnimationDuration)
                 .Then(Tween::PositionX(GetNode(), m_HideX, m_ChestMoveDuration).Eased(Ease::InBack))
                 .OnComplete([this] { m_Renderer->m_Sprite = _defaultSprite; });
}

void Chest::OnPointerClick(const Engine::PointerEvent&) {
    if (!_isClickEnabled) return;
    OpenChest();
    // A second tap during the opening does nothing.
    _isClickEnabled = false;
    HapticManager::Play(1);
}

void Chest::OpenChest() {
    HideHand();
    AudioManager::Play(m_OpenSound);
    m_Collider->SetEnabled(false);
    m_Animator->SetEnabled(true);
    m_Animator->SetTrigger(OpenChest1);
    m_OpenParticle->Play();
    Delay(m_OpenAnimationDuration, [this] {
        // Raised before the exit is set up, so listeners take out the contents while the chest is
        // still open and in place.
        OnChestOpen.Raise();
        SendAway(m_SendDelay);
    });
}

void Chest::ShowHand() {
    // The hand fades in once, then shrinks to 0.75 and grows back until `HideHand` stops it.
    _handFade = Tween::Alpha(*m_HandRenderer, 1, 0.5f).OnComplete([this] {
        _handPunchSeq = NewSequence()
                            .Then(Tween::Scale(*m_HandTransform, 0.75f, 1).Eased(Ease::InOutSine))
                            .Then(Tween::Scale(*m_HandTransform, 1, 1).Eased(Ease::InOutSine))
                            .Cycles(Endless);
    });
}

void Chest::HideHand() {
    // All three stop before the reset, or a running one would go on to change the colour or scale
    // again.
    _waitTween.Stop();
    _handFade.Stop();
    _handPunchSeq.Stop();
    m_HandRenderer->m_Color = Colors::White.WithAlpha(0);
    m_HandTransform->SetScale(1);
}

}  // namespace Telvaro
