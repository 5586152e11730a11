/*
 * Imitates an ad back end with timers in place of ads. Showing an interstitial or a rewarded ad
 * queues a delay with an end action, and the callback fires once Step has counted that delay down,
 * so no ad ends unless the owner keeps calling Step.
 */
#include "game/shell/DebugAdAdapter.h"

#include <utility>

#include "engine/services/Log.h"

namespace Telvaro {

void DebugAdAdapter::InitializeAdapter() {
    Note("initializing adapter...");
    SimulateAdReady = true;
}

void DebugAdAdapter::ShowInterstitial(std::string_view placementId) {
    Note("Showing interstitial ad ", placementId);
    auto end = [this] {
        Note("on interstitial end.");
        if (OnInterstitialEnd) OnInterstitialEnd();
    };
    _playing.push_back({SimulationDelay, end});
}

void DebugAdAdapter::ShowRewardAd(std::string_view placementId) {
    Note("Showing rewarded ad ", placementId);
    // The outcome is fixed when the ad starts, so changing SimulateSuccess meanwhile does not
    // affect it. No ad counts as ready until this one ends, and readiness is restored before the
    // callbacks so that they can already ask for the next ad.
    auto end = [this, wasReady = std::exchange(SimulateAdReady, false), succeeds = SimulateSuccess] {
        SimulateAdReady = wasReady;
        Note(succeeds ? "invoking reward success." : "invoking reward failed.");
        if (succeeds && OnRvAdSuccess) OnRvAdSuccess(1);
        if (!succeeds && OnRvAdFailed) OnRvAdFailed();
    };
    _playing.push_back({SimulationDelay, end});
}

void DebugAdAdapter::ShowBannerAd(std::string_view placementId) {
    Note("Showing banner ad ", placementId);
}

void DebugAdAdapter::HideBannerAd(bool) {
    Note("Hiding banner ad ");
}

void DebugAdAdapter::Step(float seconds) {
    // The end of one ad may start another.
    for (PlayingAd& ad : std::exchange(_playing, {})) {
        // A delay of 2 with steps of 0.5 ends on the fourth step, as exactly 0 counts as over. An
        // ad started by an end action joins the new list and is first counted down in the next
        // step.
        ad.SecondsLeft -= seconds;
        if (ad.SecondsLeft > 0) {
            _playing.push_back(std::move(ad));
        } else {
            ad.End();
        }
    }
}

void DebugAdAdapter::Note(std::string_view text, std::string_view placementId) const {
    if (EnableLogs) Engine::Log::Info("{}{}", text, placementId);
}

}  // namespace Telvaro
