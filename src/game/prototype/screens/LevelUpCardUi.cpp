/*
 * Runs one level-up card from offer to pick. InitCard stores the power-up and ResetVisual draws
 * the card from IsSelected and the free flag. Both a free pick and a rewarded ad go through
 * ConfirmPowerup, which marks the card as taken and schedules the closing of the parent LevelUpUi.
 * The parent in turn calls ResetVisual on its cards, so that those left cost an ad.
 */
#include "game/prototype/screens/LevelUpCardUi.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/PowerupData.h"
#include "game/prototype/screens/LevelUpUi.h"
#include "game/shell/AdManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/widgets/BlinkUI.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

void LevelUpCardUi::InitCard(const PowerupData* data, bool /*isDefensive*/) {
    WithdrawAdPick();
    // A fade left over from the last pick would otherwise go on changing the alpha set on the next
    // line.
    Tween::StopAll(*m_CardVisibility);
    m_CardVisibility->m_Alpha = 1;
    m_DonePanel->SetActive(false);
    _inputBlocked = IsSelected = false;
    _powerupData = data;
    // Needs IsSelected cleared and the data stored, or the old texts and icon would remain.
    ResetVisual(true);
}

void LevelUpCardUi::ResetVisual(bool isFree) {
    if (!IsSelected) {
        Tween::CompleteAll(*m_CardVisibility);
        // A card without data leaves here, with its done panel and buttons as they were.
        if (!_powerupData) return;
        m_Title->m_Text = _powerupData->Name;
        m_DetailsText->m_Text = _powerupData->GetDetailsAlt();
        m_MainIcon->m_Sprite = _powerupData->Icon;
        for (BlinkUI* star : m_Stars) star->GetNode().SetActive(false);
    }
    m_DonePanel->SetActive(IsSelected);
    m_FreeButton->GetNode().SetActive(!IsSelected && isFree);
    m_AdButton->GetNode().SetActive(!IsSelected && !isFree);
}

void LevelUpCardUi::ConfirmPowerup() {
    _inputBlocked = IsSelected = true;
    AudioManager::Play(m_BoostConfirmSound);
    // The argument has no effect here: with IsSelected set, the done panel shows and both buttons
    // hide.
    ResetVisual(true);
    m_CardHover->Stop();
    m_StarImage->GetRect().SetAnchoredPosition({0, 0});

    _completeSequence.Complete();
    // Leaves the done panel in view for a quarter of a second before the screen closes.
    _completeSequence =
        NewSequence().Wait(0.25f).Call([this] { CloseScreen(); }).With(Tween::Alpha(*m_CardVisibility, 0.35f, 0.25f));
}

void LevelUpCardUi::WithdrawAdPick() {
    AdManager::Instance().WithdrawRewardAd(this);
    // The block stays on a taken card, even when the closing screen withdraws its ads.
    if (!IsSelected) _inputBlocked = false;
}

void LevelUpCardUi::OnFirstFrame() {
    m_FreeButton->OnClick.Clear();
    m_FreeButton->OnClick.Subscribe(this, &LevelUpCardUi::PickForFree);
    m_AdButton->OnClick.Subscribe(this, &LevelUpCardUi::PickForAd);
    ResetVisual(true);
}

LevelUpUi& LevelUpCardUi::Screen() const {
    return *GetNode().GetInParent<LevelUpUi>();
}

void LevelUpCardUi::PickForFree() {
    if (_inputBlocked) return;
    Punch();
    ConfirmPowerup();
    // Turns the other cards to their ad buttons at once, ahead of the delayed close.
    Screen().SyncUi();
}

void LevelUpCardUi::PickForAd() {
    if (_inputBlocked) return;
    // Stops clicks until the ad answers; failure lifts the block, and a reward makes it permanent
    // until the next InitCard.
    _inputBlocked = true;
    Punch();
    const auto take = [this] {
        ConfirmPowerup();
        CloseScreen();
    };
    AdManager::Instance().ShowRewardAd(this, AdIds::rv_free_powerup_boost, take, [this] { _inputBlocked = false; });
}

void LevelUpCardUi::Punch() {
    Tween::PunchScale(GetNode(), Vec3(0.25f), 0.25f);
}

void LevelUpCardUi::CloseScreen() {
    Screen().SyncUi();
    // Hide also withdraws the ads that other cards may still wait for.
    Screen().Hide(false);
}

}  // namespace Telvaro
