/*
 * Turns a strength into a vibration and keeps the player's setting in a static flag and the store.
 * The flag starts false, so Play does nothing until OnFirstFrame has read the setting or
 * ModifySetting is called.
 */
#include "game/shell/HapticManager.h"

#include "engine/services/Store.h"
#include "engine/services/Vibration.h"
#include "game/foundation/SaveKeys.h"

namespace Telvaro {

using Engine::GetVibration;

void HapticManager::ModifySetting(bool flag) {
    _isEnabled = flag;
    Engine::GetStore().SetInt(SaveKeys::HapticSettings, flag ? 1 : 0);
}

void HapticManager::Play(int strength) {
    static constexpr int DoublePulse[] = {0, 50, 50, 50};
    if (!_isEnabled) return;
    // At most one of the three tests holds; a strength of 4 or more meets none and gives no
    // vibration.
    if (strength <= 1) GetVibration().Pulse(50);
    if (strength == 2) GetVibration().Pulse(100);
    if (strength == 3) GetVibration().Play(DoublePulse);
}

void HapticManager::VibrateFor(int ms) {
    GetVibration().Pulse(ms);
}

void HapticManager::OnFirstFrame() {
    GetVibration().Initialize();
    // With nothing stored, vibration is on, and ModifySetting writes that default back.
    ModifySetting(Engine::GetStore().GetInt(SaveKeys::HapticSettings, 1) > 0);
}

}  // namespace Telvaro
