#pragma once

#include <memory>
#include <string_view>

#include "game/data/AdIds.h"
#include "game/data/PowerupTypes.h"
#include "game/foundation/SingletonPersistent.h"
#include "game/shell/DebugAnalytics.h"

namespace Telvaro {

/// The one place through which the game reports what the player does.
class AnalyticsManager : public SingletonPersistent<AnalyticsManager> {
public:
    static constexpr const char* ClassName = "AnalyticsManager";

    static void GameplayStarted();
    static void LevelStart();
    /// Report these two before the stored level number or try count is raised.
    static void LevelComplete();
    static void LevelFailed();
    static void SendWaveStart(int waveIndex);
    static void SendWaveEnd(int waveIndex);
    static void MainMenuLoaded();

    static void RewardAdSuggested(AdIds id);
    static void RewardAdShown(AdIds id);
    static void PowerupConfirm(PowerupTypes type);
    static void PowerupConfirmTemp(PowerupTypes type);

    // Accepted, but reported to nobody.
    static void PermanentUpgrade(PowerupTypes /*powerupTypes*/) {}
    static void SpendResource(std::string_view /*flowType*/, std::string_view /*itemId*/, std::string_view /*itemType*/,
                              std::string_view /*currency*/, int /*finalAmount*/, int /*totalAmount*/,
                              std::string_view /*reason*/) {}

    static AnalyticsAdapter& Adapter() { return *Instance()._analytics; }

private:
    friend void ResetStatics();

    /// Unscaled.
    static inline double _waveStartTime = 0;
    std::unique_ptr<AnalyticsAdapter> _analytics = std::make_unique<DebugAnalytics>();
};

}  // namespace Telvaro
