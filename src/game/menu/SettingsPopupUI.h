#pragma once

#include <string_view>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class ToggleButtonUI;

/// The switches for sound and vibration. It opens and closes at once, whether or not it is asked to animate.
class SettingsPopupUI : public UiPanel {
public:
    Button* m_OverlayButton = nullptr;
    Button* m_CloseButton = nullptr;
    ToggleButtonUI* m_AudioToggle = nullptr;
    ToggleButtonUI* m_HapticToggle = nullptr;

    /// Does nothing while the arena's player is dead.
    void Show(bool animate) override;
    void Hide(bool animate) override;
    void OnCloseClick() { Hide(true); }

private:
    void OnFirstFrame() override;
    void Bind(ToggleButtonUI& toggle, std::string_view key, void (*modifySetting)(bool));

    bool _isShown = false;
};

}  // namespace Telvaro
