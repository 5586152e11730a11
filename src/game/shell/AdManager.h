#pragma once

#include <memory>
#include <optional>

#include "game/foundation/SingletonPersistent.h"
#include "game/shell/AdAdapter.h"

namespace Telvaro {

class ConfirmWindow;

/// The ad service, which shows one rewarded ad at a time through its back end.
class AdManager : public SingletonPersistent<AdManager> {
public:
    static constexpr const char* ClassName = "AdManager";
    static constexpr float LOAD_AD_INTERVAL = 10;
    static constexpr bool DISABLE_INTERSTITIAL = true;

    // The pacing of interstitials.
    static constexpr float StandardInterval = 180;
    static inline float IS_INTERVAL_DEFAULT = StandardInterval;
    static inline float IS_INTERVAL_AFTER_RV = StandardInterval;
    static constexpr int IS_MIN_TRYCOUNT_REQ = 5;

    /// Asks for each ad's outcome, as the editor does. Switched off when the service starts.
    bool m_ShowConfirmWindow = false;
    bool m_EnableLogs = false;
    bool m_SimulateSuccess = true;
    bool m_SimulateAdReady = true;
    float m_SimulationDelay = 2;

    /// Runs exactly one of the two actions, at once or later, unless the asker is destroyed by then.
    void ShowRewardAd(const Engine::Object* asker, AdIds placementId, Action onSuccess, Action onFailure = {});
    /// For an asker whose offer has ended: its ad still plays out, but runs neither action.
    void WithdrawRewardAd(const Engine::Object* asker);
    /// Interstitials are switched off, so it ends at once.
    void ShowInterstitialAd(AdIds placementId, const Action& onInterstitialEnd);
    bool IsAdReady(AdCategory category) { return Network().IsAdReady(category, {}); }
    void ShowBannerAd(std::string_view placementId) { Network().ShowBannerAd(placementId); }
    void HideBannerAd() { Network().HideBannerAd(true); }

private:
    struct Request {
        Ref<const Engine::Object> Asker;
        Action OnSuccess;
        Action OnFailure;
        /// Set while the outcome is up to the confirmation window.
        std::optional<Ref<ConfirmWindow>> Window;
    };

    void OnEnable() override;
    void OnFrame() override;

    AdAdapter& Network();
    void LoadAds();
    void AskForOutcome(AdIds placementId);
    void Play(AdIds placementId);
    void Answer(bool success);

    std::unique_ptr<AdAdapter> _adNetwork;
    std::optional<Request> _request;
    // In unscaled time.
    double _lastAdShownAt = 0;
    double _lastLoadAt = 0;
    float _currentInterstitialInterval = 0;
};

}  // namespace Telvaro
