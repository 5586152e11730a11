#pragma once

#include "game/shell/AdAdapter.h"

namespace Telvaro {

/// Simulates ads: each shows nothing, lasts a fixed time and ends as configured.
class DebugAdAdapter : public AdAdapter {
public:
    bool SimulateSuccess = false;
    float SimulationDelay = 0.5f;
    bool SimulateAdReady = false;

    void InitializeAdapter() override;
    void LoadAds() override {}
    void ShowInterstitial(std::string_view placementId) override;
    void ShowRewardAd(std::string_view placementId) override;
    void ShowBannerAd(std::string_view placementId) override;
    void HideBannerAd(bool reload) override;
    bool IsAdReady(AdCategory, std::string_view) const override { return SimulateAdReady; }
    void Step(float seconds) override;

private:
    /// Timed by hand, because a scene load stops every tween and an ad must still end.
    struct PlayingAd {
        float SecondsLeft = 0;
        Action End;
    };

    void Note(std::string_view text, std::string_view placementId = {}) const;

    std::vector<PlayingAd> _playing;
};

}  // namespace Telvaro
