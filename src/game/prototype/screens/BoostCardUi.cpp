/*
 * Runs one boost card from offer to pick. InitCard resets it to a free offer, and the parent
 * screen may later switch it to the ad button. Both ways of picking end in Take, which confirms
 * the card and then has the parent BoostStatUi update itself. Two flags guard this: one marks the
 * card as taken, the other blocks clicks while an ad is pending or the card is done.
 */
#include "game/prototype/screens/BoostCardUi.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/PowerupData.h"
#include "game/foundation/Helper.h"
#include "game/prototype/screens/BoostStatUi.h"
#include "game/shell/AdManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/widgets/ButtonPlus.h"

namespace Telvaro {

void BoostCardUi::InitCard(const PowerupData& boost) {
    // An ad still pending from the previous offer would otherwise take the new boost when it
    // answers.
    WithdrawAdPick();
    _inputBlocked = _isSelected = false;
    m_DonePanel->SetActive(false);
    m_DetailsText->m_Text = boost.GetDetails(false);
    m_MainIcon->m_Sprite = boost.Icon;
    m_StatText->m_Text = boost.GetBonusValueAsString();
    m_DetailsPanel->SetActive(false);
    m_FreeButton->GetNode().SetActive(true);
    m_FreeButton->m_Interactable = true;
    m_FreeAdButton->GetNode().SetActive(false);
}

void BoostCardUi::ShowAdButton() {
    // When both cards are bought together, the screen still calls this on each of them; a taken
    // card must not get a button back.
    if (_isSelected) return;
    m_FreeButton->GetNode().SetActive(false);
    m_FreeAdButton->GetNode().SetActive(true);
}

void BoostCardUi::ConfirmPowerup() {
    _inputBlocked = _isSelected = true;
    HapticManager::Play(2);
    AudioManager::Play(m_BoostConfirmSound);
    m_FreeButton->GetNode().SetActive(false);
    m_FreeAdButton->GetNode().SetActive(false);
    m_DonePanel->SetActive(true);
    Helper::DoPopToDefaultScale(*m_DonePanel);
}

void BoostCardUi::WithdrawAdPick() {
    AdManager::Instance().WithdrawRewardAd(this);
    // A taken card stays blocked, so closing the screen doesn't open it to a second pick.
    if (!_isSelected) _inputBlocked = false;
}

void BoostCardUi::OnFirstFrame() {
    m_DetailsPanel->SetActive(false);
    m_DetailsButton->OnClick.Subscribe(this, [this] { m_DetailsPanel->SetActive(!m_DetailsPanel->IsActive()); });
    m_FreeButton->OnClick.Clear();
    m_FreeButton->OnClick.Subscribe(this, &BoostCardUi::PickForFree);
    m_FreeAdButton->OnClick.Subscribe(this, &BoostCardUi::PickForAd);
}

void BoostCardUi::PickForFree() {
    if (!_inputBlocked) Take();
}

void BoostCardUi::PickForAd() {
    if (_inputBlocked) return;
    // Set before the ad is requested, so that a second click can't request another. Failure lifts
    // the block, while success keeps it through ConfirmPowerup.
    _inputBlocked = true;
    AdManager::Instance().ShowRewardAd(
        this, AdIds::rv_free_powerup_boost, [this] { Take(); }, [this] { _inputBlocked = false; });
}

void BoostCardUi::Take() {
    ConfirmPowerup();
    m_FreeButton->m_Interactable = false;
    // The parent reads IsSelected, so this has to come after ConfirmPowerup.
    GetNode().GetInParent<BoostStatUi>()->SyncUi();
}

}  // namespace Telvaro
