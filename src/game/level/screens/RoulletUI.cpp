/*
 * Swings a pointer over a row of multipliers and passes the one it stops on to the game-over
 * screen. While input is open, each frame turns the pointer's angle into a sector, highlights it
 * and updates the shown reward. Taking the reward or declining blocks input, so one choice is
 * handled at a time, and a failed ad opens it again.
 */
#include "game/level/screens/RoulletUI.h"

#include <cmath>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "game/foundation/Helper.h"
#include "game/foundation/Stored.h"
#include "game/level/screens/GameOverUi.h"
#include "game/shell/AdManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/widgets/ButtonPlus.h"

namespace Telvaro {

namespace {

// Compared with the stored try count: at 3 a refusal leaves directly, at 4 it may show an
// interstitial first.
constexpr int FirstTryWithInterstitial = 4;

Tween Resize(Node& sectorLabel, float scale, float duration) {
    // A label may still be growing, or pulsing endlessly after a click, and two tweens would fight
    // over its scale.
    Tween::StopAll(sectorLabel);
    return Tween::Scale(sectorLabel, scale, duration);
}

}  // namespace

void RoulletUI::OnCreate() {
    m_NoThanksButton->GetNode().SetActive(false);
}

void RoulletUI::OnFirstFrame() {
    m_ShowButtonPlus->OnClick.Subscribe(this, &RoulletUI::OnGetRewardClicked);
    m_NoThanksButton->OnClick.Subscribe(this, &RoulletUI::OnNoThanksButtonClicked);
    for (std::size_t i = 0; i < m_MultiplierTextList.size(); ++i) {
        m_MultiplierTextList[i]->GetInChildren<Label>()->m_Text = Helper::FormatNumber(m_MultiplierValues[i]) + "x";
    }
}

void RoulletUI::OnFrame() {
    if (!_inputBlocked) OnPointerMoveUpdate();
}

void RoulletUI::Show() {
    _inputBlocked = false;
    Node& noThanks = m_NoThanksButton->GetNode();
    Label& noThanksText = *noThanks.GetInChildren<Label>();
    noThanks.SetActive(false);
    noThanksText.m_Color.a = 0;
    // The pointer starts at once, but the refusal stays inactive, and so out of reach, until the
    // interval has passed.
    NewSequence()
        .Call([this] { StartRoulette(); })
        .Wait(m_NoThanksButtonInterval)
        .Call([&noThanks] { noThanks.SetActive(true); })
        .Then(Tween::Alpha(noThanksText, 1, 0.25f));
}

void RoulletUI::StartRoulette() {
    m_RouletteAlpha->m_Alpha = 1;
    // With a last angle of 80, the pointer starts at 80, swings to -80 and returns. The cycle ends
    // where it began, so it repeats without a jump and takes twice m_RouletteDuration.
    const Vec3 amplitude{0, 0, m_AnglesToMonitor.back()};
    m_RoulettePointer->LocalAngles = amplitude;
    _rouletteSequence.Stop();
    _rouletteSequence = NewSequence()
                            .Then(Tween::LocalAngles(*m_RoulettePointer, -amplitude, m_RouletteDuration))
                            .Then(Tween::LocalAngles(*m_RoulettePointer, amplitude, m_RouletteDuration))
                            .Cycles(Endless);
}

void RoulletUI::OnPointerMoveUpdate() {
    _currentIndex = GetMultiplierIndex();
    if (_currentIndex == _previousIndex) return;
    Resize(*m_MultiplierTextList[_previousIndex], 1, 0.1f);
    Resize(*m_MultiplierTextList[_currentIndex], 1.5f, 0.1f);
    _previousIndex = _currentIndex;
    m_GameOverUi->SyncRewardText(m_MultiplierValues[_currentIndex]);
}

void RoulletUI::OnGetRewardClicked() {
    if (_inputBlocked) return;
    _inputBlocked = true;
    AudioManager::DefaultClick();
    // Paused, not stopped and reset: GetMultiplierValue reads the angle again once the ad has
    // finished, and must find the same sector. After a failed ad the pointer also stays put, so
    // another click asks for the same multiplier.
    _rouletteSequence.SetPaused(true);

    // The pointer has moved since this frame's highlight was chosen.
    OnPointerMoveUpdate();
    _requestedIndex = _currentIndex;
    Resize(*m_MultiplierTextList[_requestedIndex], 1.8f, 0.2f).Cycles(Endless, CycleMode::Yoyo);
    // OnPointerMoveUpdate returns early when the sector is unchanged, so the text is set here in
    // either case.
    m_GameOverUi->SyncRewardText(m_MultiplierValues[_requestedIndex]);

    if (!m_ShowButtonPlus->IsAdButton()) {
        OnRouletteAdSuccess();
        return;
    }
    // Leaving while the ad plays would forfeit what it earns.
    m_GameOverUi->m_ClaimButton->m_Interactable = false;
    AdManager::Instance().ShowRewardAd(
        this, AdIds::rv_roulette, [this] { OnRouletteAdSuccess(); }, [this] { OnRouletteAdFailed(); });
}

void RoulletUI::OnRouletteAdSuccess() {
    const float multiplier = GetMultiplierValue();
    m_GameOverUi->SyncRewardText(multiplier);
    m_GameOverUi->OnRewardSuccess(multiplier);
}

void RoulletUI::OnRouletteAdFailed() {
    _inputBlocked = false;
    m_GameOverUi->m_ClaimButton->m_Interactable = true;
    Node& chosen = *m_MultiplierTextList[_requestedIndex];
    // The pulse set off by the click has no end of its own and would overwrite the scale set
    // below.
    Tween::StopAll(chosen);
    chosen.SetScale(1);
}

void RoulletUI::OnNoThanksButtonClicked() {
    if (_inputBlocked) return;
    _inputBlocked = true;
    Tween::PunchScale(m_NoThanksButton->GetNode(), Vec3(0.2f), 0.25f);
    if (Stored::TryCount() < FirstTryWithInterstitial || !m_NoThanksButton->IsAdButton()) {
        OnNoThanks();
        return;
    }
    AdManager::Instance().ShowInterstitialAd(AdIds::none, [this] { OnNoThanks(); });
}

void RoulletUI::OnNoThanks() {
    if (!_rouletteSequence.IsPaused()) _rouletteSequence.Stop();
    // Declining keeps the plain reward, so the text goes back from the highlighted multiplier to
    // 1.
    m_GameOverUi->SyncRewardText(1);
    m_GameOverUi->OnGetButtonClick();
}

float RoulletUI::GetCurrentPointerRotation() const {
    // The remainder brings the angle into -180 to 180: 350 becomes -10. A half turn can come out
    // with either sign, as 540 gives -180, so the next line settles on 180.
    const float angle = std::remainder(m_RoulettePointer->LocalAngles.z, 360.f);
    return angle == -180 ? 180 : angle;
}

int RoulletUI::GetMultiplierIndex() const {
    // Rounds instead of truncating, so a curve value of 1.9999 still means sector 2. The result
    // indexes the label and multiplier lists directly, so the curve must yield valid indexes for
    // both.
    return static_cast<int>(std::lrint(m_IndexCurve.Evaluate(GetCurrentPointerRotation())));
}

}  // namespace Telvaro
