/*
 * Keeps an on/off state, set by taps or by the owner, and animates the background and handle to
 * match.
 */
#include "game/shell/widgets/ToggleButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Telvaro {

void ToggleButtonUI::UpdateToggle(bool flag) {
    _isOn = flag;
    DecorateUI();
}

void ToggleButtonUI::OnCreate() {
    m_ToggleButton->OnClick.Subscribe(this, &ToggleButtonUI::ToggleClick);
}

void ToggleButtonUI::ToggleClick() {
    _isOn = !_isOn;
    // Raised before the redraw, so if a listener sets the state back, the switch is drawn as the
    // listener left it.
    OnToggle.Raise(_isOn);
    DecorateUI();
}

void ToggleButtonUI::DecorateUI() {
    _sequence.Stop();
    _sequence =
        NewSequence()
            .Then(Tween::Tint(*m_BgImage, _isOn ? m_OnColorBg : m_OffColorBg, 0.25f))
            .With(Tween::LocalPositionX(m_HandleImage->GetNode(), _isOn ? -m_HandleOffset : m_HandleOffset, 0.25f));
}

}  // namespace Telvaro
