#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// An on/off switch with a sliding handle.
class ToggleButtonUI : public Component {
public:
    Button* m_ToggleButton = nullptr;
    Color m_OnColorBg;
    Color m_OffColorBg;
    Image* m_BgImage = nullptr;
    Image* m_HandleImage = nullptr;
    /// The handle's distance from the centre: to the left when on, to the right when off.
    float m_HandleOffset = 50;

    /// Raised by a tap, with the new state.
    Event<bool> OnToggle;

    bool IsOn() const { return _isOn; }
    /// Sets the state without raising `OnToggle`.
    void UpdateToggle(bool flag);

private:
    void OnCreate() override;
    void OnDisable() override { _sequence.Stop(); }
    void ToggleClick();
    void DecorateUI();

    bool _isOn = true;
    Sequence _sequence;
};

}  // namespace Telvaro
