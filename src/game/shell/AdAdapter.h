#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/AdIds.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A back end that shows ads.
class AdAdapter {
public:
    /// With the reward's amount.
    std::function<void(int)> OnRvAdSuccess;
    Action OnRvAdFailed;
    Action OnRvAdClosed;
    Action OnRvStarted;
    Action OnInterstitialEnd;

    bool EnableLogs = false;
    std::vector<std::string> RewardAdIds;
    std::vector<std::string> InterstitialAdIds;
    std::vector<std::string> BannerAdIds;

    virtual ~AdAdapter() = default;

    virtual void InitializeAdapter() = 0;
    /// Sorts the placements into the three lists by their names.
    virtual void InitializeIds();
    virtual void LoadAds() = 0;
    virtual void ShowInterstitial(std::string_view placementId) = 0;
    virtual void ShowRewardAd(std::string_view placementId) = 0;
    virtual void ShowBannerAd(std::string_view placementId) = 0;
    virtual void HideBannerAd(bool reload) = 0;
    virtual bool IsAdReady(AdCategory category, std::string_view placementId) const = 0;

    /// Once a frame, with its length in game time.
    virtual void Step(float /*seconds*/) {}
};

}  // namespace Telvaro
