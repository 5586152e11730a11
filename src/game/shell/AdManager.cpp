/*
 * Runs rewarded ads one at a time and passes their outcome back to whoever asked. ShowRewardAd
 * stores the request, then either a confirmation window or the network's callbacks decide it, and
 * both routes end in Answer, which clears the request before it runs an action. OnFrame reloads
 * ads, drives the back end's clock and settles a request whose window has gone. Interstitials skip
 * all of this and end at once.
 */
#include "game/shell/AdManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/services/Device.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/DebugAdAdapter.h"
#include "game/shell/widgets/ConfirmWindow.h"

namespace Telvaro {

void AdManager::ShowRewardAd(const Engine::Object* asker, AdIds placementId, Action onSuccess, Action onFailure) {
    const bool asks = Engine::GetDevice().IsEditor || m_ShowConfirmWindow;
    // A request that is still open refuses the new one, even if its asker has withdrawn. Readiness
    // counts only when the network will play the ad, not when the window decides the outcome.
    if (_request || (!asks && !IsAdReady(AdCategory::RewardAd))) {
        if (onFailure) onFailure();
        return;
    }

    // Stored before either route starts: AskForOutcome writes the window into it, and an answer
    // arriving during Play would otherwise find nothing to answer.
    _request = Request{asker, std::move(onSuccess), std::move(onFailure)};
    if (asks) {
        AskForOutcome(placementId);
    } else {
        Play(placementId);
    }
}

void AdManager::WithdrawRewardAd(const Engine::Object* asker) {
    // The request stays until the ad ends, so that no other can start while this one plays.
    if (_request && _request->Asker.Get() == asker) _request->OnSuccess = _request->OnFailure = {};
}

void AdManager::ShowInterstitialAd(AdIds, const Action& onInterstitialEnd) {
    if (onInterstitialEnd) onInterstitialEnd();
}

void AdManager::OnEnable() {
    AdAdapter& network = Network();
    m_ShowConfirmWindow = false;
    network.EnableLogs = m_EnableLogs;
    _currentInterstitialInterval = IS_INTERVAL_DEFAULT;

    network.InitializeAdapter();
    network.InitializeIds();
    LoadAds();
}

void AdManager::OnFrame() {
    if (Time::Unscaled() - _lastLoadAt >= LOAD_AD_INTERVAL) LoadAds();
    Network().Step(Time::Delta());

    // A window that is missing, or has gone without a choice, will never give one.
    if (_request && _request->Window) {
        // There are two kinds of absence here. An unset Window means that the network decides and
        // the request has to wait, while a set one whose reference is empty counts as a failure.
        const ConfirmWindow* window = *_request->Window;
        if (!window || !window->IsShown()) Answer(false);
    }
}

AdAdapter& AdManager::Network() {
    // Created on first use, because IsAdReady or a banner call can come before OnEnable. The three
    // simulation settings are copied just this once, so later changes to them do not reach the
    // adapter.
    if (!_adNetwork) {
        auto simulated = std::make_unique<DebugAdAdapter>();
        simulated->SimulateAdReady = m_SimulateAdReady;
        simulated->SimulateSuccess = m_SimulateSuccess;
        simulated->SimulationDelay = m_SimulationDelay;
        simulated->EnableLogs = m_EnableLogs;
        _adNetwork = std::move(simulated);
    }
    return *_adNetwork;
}

void AdManager::LoadAds() {
    Network().LoadAds();
    _lastLoadAt = Time::Unscaled();
}

void AdManager::AskForOutcome(AdIds placementId) {
    _request->Window = ConfirmWindow::ShowWindow(
        fmt::format("[EditorOnly]: Executing RV {}?", NameOf(placementId)), [this] { Answer(true); },
        [this] { Answer(false); }, "Success", "Fail");
}

void AdManager::Play(AdIds placementId) {
    _lastAdShownAt = Time::Unscaled();
    AnalyticsManager::RewardAdShown(placementId);
    // Both handlers are in place before the ad is shown, so that one which ends immediately still
    // gets its answer.
    Network().OnRvAdSuccess = [this](int) { Answer(true); };
    Network().OnRvAdFailed = [this] { Answer(false); };
    Network().ShowRewardAd(NameOf(placementId));
}

void AdManager::Answer(bool success) {
    // Taking the request out first turns a second answer into a no-op, and lets the action ask for
    // another ad, since ShowRewardAd then finds no open request.
    const std::optional<Request> request = std::exchange(_request, std::nullopt);
    if (!request) return;
    if (success) {
        _currentInterstitialInterval = IS_INTERVAL_AFTER_RV;
        _lastAdShownAt = Time::Unscaled();
    }
    const Action& answer = success ? request->OnSuccess : request->OnFailure;
    // The actions may capture the asker, as those of ShopCardItem do, so neither may run once it
    // is destroyed.
    if (request->Asker && answer) answer();
}

}  // namespace Telvaro
