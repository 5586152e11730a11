/*
 * Runs the two-card boost screen. InitBoostUi stores the power-ups and shows the screen, and Show
 * resets both cards and offers the purchase of both. A pick on a card, or that purchase, leads to
 * SyncUi, which blinks the matching stat and replaces the purchase button with the close button.
 * Closing withdraws pending ads before the panel hides.
 */
#include "game/prototype/screens/BoostStatUi.h"

#include "engine/graphics/Animator.h"
#include "engine/ui/Button.h"
#include "game/data/PowerupData.h"
#include "game/foundation/Constants.h"
#include "game/foundation/Helper.h"
#include "game/prototype/PlayerMono.h"
#include "game/prototype/screens/BoostCardUi.h"
#include "game/prototype/screens/StatBlockUi.h"
#include "game/prototype/screens/WaveInfoUi.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/widgets/BreathingObject.h"
#include "game/shell/widgets/EconomyButton.h"

namespace Telvaro {

void BoostStatUi::InitBoostUi(const PowerupData& left, const PowerupData& right) {
    // Kept as pointers, so both power-ups must outlive their use here. They stay set even if Show
    // then refuses to open.
    _leftPowerup = &left;
    _rightPowerup = &right;
    m_WaveInfo->Sync();
    Show(true);
}

void BoostStatUi::Show(bool animate) {
    // Checking the left one is enough, because InitBoostUi sets both together.
    if (PlayerMono::IsPlayerDead() || !_leftPowerup) return;

    m_Animator->SetEnabled(true);
    m_Animator->Play(OpeningState, 0);
    AudioManager::Play(m_BoostUiSound);
    HapticManager::Play(2);

    m_CloseButton->GetNode().SetActive(false);
    m_GetAll->GetNode().SetActive(true);
    m_GetAll->InitButton(EconomyButtonType::Gem, Constants::BASE_GEM_BOOST_ALL, [this] { GetAll(); });
    m_LeftCard->InitCard(*_leftPowerup);
    m_RightCard->InitCard(*_rightPowerup);
    UiPanel::Show(animate);
}

void BoostStatUi::Hide(bool animate) {
    if (PlayerMono::IsPlayerDead()) return;
    // An ad that answers once the screen has closed takes nothing.
    m_LeftCard->WithdrawAdPick();
    m_RightCard->WithdrawAdPick();
    UiPanel::Hide(animate);
}

void BoostStatUi::SyncUi() {
    // With one card taken, one branch runs: the other card turns to its ad button and the taken
    // boost's stat blinks. With both taken, both branches run and ShowAdButton leaves the cards
    // alone.
    if (m_LeftCard->IsSelected() && _leftPowerup) ShowPick(*_leftPowerup, *m_RightCard);
    if (m_RightCard->IsSelected() && _rightPowerup) ShowPick(*_rightPowerup, *m_LeftCard);
    m_Animator->Play(OpeningState, 1);

    m_GetAll->GetNode().SetActive(false);
    m_CloseButton->GetNode().SetActive(true);
    // The breathing waits for the pop to complete.
    Helper::DoPopToDefaultScale(m_CloseButton->GetNode()).OnComplete([this] {
        m_CloseButtonBreathing->PlayAnimation();
    });
}

void BoostStatUi::OnFirstFrame() {
    m_CloseButton->OnClick.Subscribe(this, [this] { Hide(true); });
}

// Confirms both cards before the sync, so SyncUi finds both selected and neither is offered for an
// ad.
void BoostStatUi::GetAll() {
    m_LeftCard->ConfirmPowerup();
    m_RightCard->ConfirmPowerup();
    SyncUi();
}

void BoostStatUi::ShowPick(const PowerupData& powerup, BoostCardUi& otherCard) {
    otherCard.ShowAdButton();
    for (StatBlockUi* block : m_Stats) {
        // The first block of the matching type blinks and the search ends; without a match nothing
        // blinks.
        if (block->GetStatType() == powerup.PType) return block->BlinkBlock(m_StatBlinkDuration);
    }
}

}  // namespace Telvaro
