/*
 * Lets the player call a hero into the running fight and hints at the button with a pulsing hand.
 * A stored key decides whether the hero is revealed; it is read on creation and, for a hero still
 * locked, again whenever the pre-battle phase ends. That same event makes a used button ready for
 * the next night. The hand waits for a delay after combat starts and goes away on a click or at
 * the end of combat.
 */
#include "game/level/screens/SpecialCharacterButton.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/services/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "game/data/WaveProgressionData.h"
#include "game/foundation/SaveKeys.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/flow/ProgressionManager.h"

namespace Telvaro {

namespace {

constexpr float HintDelay = 10;
constexpr int FarthestDay = 99;

}  // namespace

void SpecialCharacterButton::OnCreate() {
    m_HandImage->m_Color.a = 0;
    // Every type other than Grimholt, None included, uses Vorstag's key.
    _revealKey = IsGrimholt() ? SaveKeys::GrimholtRevealed : SaveKeys::VorstagRevealed;
    if (IsRevealStored()) {
        Reveal();
    } else {
        // Wave 0 is fought in night 1, which day 2 follows.
        Lock(ProgressionManager::Instance->GetCurrentWave().FindSpecialCharacterIndex(m_SpecialCharacterType) + 2);
    }
}

void SpecialCharacterButton::OnFirstFrame() {
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(this, &SpecialCharacterButton::OnClick);
    GameManager::Instance->OnPreBattleEnd.Subscribe(this, &SpecialCharacterButton::OnPreBattleEnd);
    CombatManager::Instance->OnCombatStart.Subscribe(this, &SpecialCharacterButton::OnCombatStart);
    CombatManager::Instance->OnCombatEnd.Subscribe(this, &SpecialCharacterButton::OnCombatEnd);
}

bool SpecialCharacterButton::IsRevealStored() const {
    return Engine::GetStore().HasKey(_revealKey);
}

void SpecialCharacterButton::Lock(int dayToUnlock) {
    SetRevealed(false);
    // Days 2 to 99 are shown as they are, and anything else reads "Day 99". A hero in wave index 3
    // gives 5, while a negative index gives less than 2 and so 99.
    m_Text->m_Text = fmt::format("Day {}", dayToUnlock >= 2 && dayToUnlock <= FarthestDay ? dayToUnlock : FarthestDay);
}

void SpecialCharacterButton::Reveal() {
    SetRevealed(true);
    m_Text->m_Text = IsGrimholt() ? "Mr. Holdane" : "Brusk";
}

void SpecialCharacterButton::SetRevealed(bool revealed) {
    _isRevealed = revealed;
    m_QuestionText->GetNode().SetActive(!revealed);
    m_DimImage->GetNode().SetActive(!revealed);
    m_MainImage->m_Color = revealed ? Colors::White : Colors::Black;
    m_RayImage->GetNode().SetActive(revealed);
    m_Button->m_Interactable = revealed;
}

void SpecialCharacterButton::OnClick() {
    HideHand();
    CombatManager& combat = *CombatManager::Instance;
    // Outside combat a click just dismisses the hint and leaves the button ready.
    if (!combat.IsCombatRunning) return;
    // Stays off for the rest of the night, which limits the hero to one call; OnPreBattleEnd turns
    // it on again.
    m_Button->m_Interactable = false;
    // The HUD may still be fading the button in.
    Tween::StopAll(*m_Alpha);
    m_Alpha->m_Alpha = 0.5f;
    if (m_SpecialCharacterType == SpecialCharacterType::Vorstag) combat.SpawnVorstag();
    if (m_SpecialCharacterType == SpecialCharacterType::Grimholt) combat.SpawnGrimholt();
}

void SpecialCharacterButton::OnPreBattleEnd() {
    if (_isRevealed) {
        m_Button->m_Interactable = true;
    } else if (IsRevealStored()) {
        // The key was stored after this button was created. Revealing also makes the button
        // interactable, so the hero can be called in the night that now begins.
        Reveal();
    }
}

void SpecialCharacterButton::OnCombatStart() {
    if (_isRevealed) _waitTween = Delay(HintDelay, [this] { ShowHand(); });
}

void SpecialCharacterButton::OnCombatEnd() {
    if (_isRevealed) HideHand();
}

void SpecialCharacterButton::ShowHand() {
    // The pulse waits for the fade to finish. It shrinks the hand to 0.75 and returns it to 1, so
    // the endless cycle has no jump.
    Tween::Alpha(*m_HandImage, 1, 0.5f).OnComplete([this] {
        _handPunchSeq.Stop();
        _handPunchSeq = NewSequence()
                            .Then(Tween::Scale(*m_HandTransform, 0.75f, 1).Eased(Ease::InOutSine))
                            .Then(Tween::Scale(*m_HandTransform, 1, 1).Eased(Ease::InOutSine))
                            .Cycles(Endless);
    });
}

void SpecialCharacterButton::HideHand() {
    // Without this, a click made before the delay has run out would be followed by the hint all
    // the same.
    _waitTween.Stop();
    m_HandImage->m_Color = Colors::White.WithAlpha(0);
    _handPunchSeq.Stop();
    // The pulse may have been stopped halfway, which would leave the hand shrunken for the next
    // hint.
    m_HandTransform->SetScale(1);
}

}  // namespace Telvaro
