/*
 * Turns moments of the game into event keys and sends them to the adapter, the platform's
 * analytics or both. Level and wave keys take their level number from Stored at the time of the
 * call, so the same event gets another key once that number changes. Waves share a single start
 * time, which SendWaveStart sets and SendWaveEnd measures from.
 */
#include "game/shell/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/services/Analytics.h"
#include "game/foundation/Stored.h"

namespace Telvaro {

namespace {

using Engine::GetAnalytics;

std::string LevelKey(std::string_view event) {
    return fmt::format("Level_{}:{}", Stored::LevelNumber(), event);
}

// Indexes count from 0 but keys from 1: on level 3, index 0 with "WaveStart" gives
// "Level_3:Wave_1:WaveStart".
std::string WaveKey(int waveIndex, std::string_view event) {
    return LevelKey(fmt::format("Wave_{}:{}", waveIndex + 1, event));
}

float Tries() {
    return static_cast<float>(Stored::TryCount());
}

// The value reaches the adapter alone; the platform's event carries just the key.
void SendToBoth(const std::string& key, float value) {
    AnalyticsManager::Adapter().SendCustomEvent(key, value);
    GetAnalytics().CustomEvent(key);
}

}  // namespace

void AnalyticsManager::GameplayStarted() {
    GetAnalytics().CustomEvent("GameplayStarted");
}

void AnalyticsManager::LevelStart() {
    GameplayStarted();
    Adapter().SendCustomEvent(LevelKey("LevelStart:TryCount"), Tries());
    GetAnalytics().GameStarted(Stored::LevelNumber());
}

void AnalyticsManager::LevelComplete() {
    Adapter().SendCustomEvent(LevelKey("LevelEnd:TryCount"), Tries());
    GetAnalytics().GameFinished(static_cast<float>(Stored::LevelNumber()));
}

void AnalyticsManager::LevelFailed() {
    SendToBoth(LevelKey("LevelFailed:TryCount"), Tries());
}

void AnalyticsManager::SendWaveStart(int waveIndex) {
    // One time serves all waves, so a second start before the first wave ends would restart the
    // measurement.
    _waveStartTime = Time::Unscaled();
    SendToBoth(WaveKey(waveIndex, "WaveStart"), Tries());
}

void AnalyticsManager::SendWaveEnd(int waveIndex) {
    // Measured from the latest SendWaveStart, whatever index that had. Being unscaled, the
    // duration also includes time spent with the game slowed or stopped by its time scale.
    SendToBoth(WaveKey(waveIndex, "WaveEnd"), static_cast<float>(Time::Unscaled() - _waveStartTime));
}

void AnalyticsManager::MainMenuLoaded() {
    GetAnalytics().CustomEvent("MainMenuLoaded");
}

void AnalyticsManager::RewardAdSuggested(AdIds id) {
    Adapter().SendCustomEvent(fmt::format("RV_Suggestion:Ad_{}", NameOf(id)), 1);
}

void AnalyticsManager::RewardAdShown(AdIds id) {
    Adapter().SendCustomEvent(fmt::format("RV_Shown:Ad_{}", NameOf(id)), 1);
}

void AnalyticsManager::PowerupConfirm(PowerupTypes type) {
    Adapter().SendCustomEvent(LevelKey(fmt::format("Power_{}", NameOf(type))), 1);
}

void AnalyticsManager::PowerupConfirmTemp(PowerupTypes type) {
    Adapter().SendCustomEvent(LevelKey(fmt::format("Temp_{}", NameOf(type))), 1);
}

}  // namespace Telvaro
