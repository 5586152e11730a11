/*
 * Assigns the starting values by hand, because statics keep their values between launches within
 * one process. A new static in these classes that must not carry over needs its own line here, and
 * friend access if it is private.
 */
#include "game/shell/ResetStatics.h"

#include "game/foundation/GameData.h"
#include "game/shell/AdManager.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {

void ResetStatics() {
    GameData::ResetValues();
    GameData::TouchInput = {};
    SystemRoot::SystemType = SystemType::LowEnd;
    SceneLoader::_waitForJobCount = 0;
    AnalyticsManager::_waveStartTime = 0;
    // Both intervals return to 180, whatever a run has set them to.
    AdManager::IS_INTERVAL_DEFAULT = AdManager::IS_INTERVAL_AFTER_RV = AdManager::StandardInterval;
    AudioManager::_audioEnabled = true;
    HapticManager::_isEnabled = false;
}

}  // namespace Telvaro
