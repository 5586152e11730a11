/*
 * Opens and closes the settings panel and ties its two switches to the stored settings. Each
 * opening reads the store anew, so the switches show the present values, and changes go straight
 * to the audio and haptic managers.
 */
#include "game/menu/SettingsPopupUI.h"

#include "engine/services/Store.h"
#include "engine/ui/Button.h"
#include "game/foundation/SaveKeys.h"
#include "game/prototype/PlayerMono.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/widgets/ToggleButtonUI.h"

namespace Telvaro {

void SettingsPopupUI::Show(bool /*animate*/) {
    // A second call while open is ignored, so the switches are not bound again.
    if (PlayerMono::IsPlayerDead() || _isShown) return;
    _isShown = true;
    Bind(*m_AudioToggle, SaveKeys::AudioSettings, AudioManager::ModifySetting);
    Bind(*m_HapticToggle, SaveKeys::HapticSettings, HapticManager::ModifySetting);
    UiPanel::Show(false);
}

void SettingsPopupUI::Hide(bool /*animate*/) {
    _isShown = false;
    UiPanel::Hide(false);
}

void SettingsPopupUI::OnFirstFrame() {
    m_CloseButton->OnClick.Subscribe(this, &SettingsPopupUI::OnCloseClick);
    m_OverlayButton->OnClick.Subscribe(this, &SettingsPopupUI::OnCloseClick);
}

void SettingsPopupUI::Bind(ToggleButtonUI& toggle, std::string_view key, void (*modifySetting)(bool)) {
    // A setting that has not been stored yet counts as on.
    toggle.UpdateToggle(Engine::GetStore().GetInt(key, 1) > 0);
    // Bind runs at every opening; without this, the handlers would pile up and one switch would
    // apply its setting several times.
    toggle.OnToggle.Unsubscribe(this);
    toggle.OnToggle.Subscribe(this, [modifySetting](bool on) { modifySetting(on); });
}

}  // namespace Telvaro
