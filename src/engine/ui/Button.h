#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Makes its rectangle clickable, and shades everything on and below it while it is pressed or locked.
class Button : public Widget, public PointerHandler {
public:
    bool m_Interactable = true;
    Color m_PressedTint{0.88f, 0.88f, 0.88f, 1};
    Color m_DisabledTint{0.6f, 0.6f, 0.66f, 1};

    Event<> OnClick;

private:
    bool AcceptsPresses() const override { return m_Interactable; }
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }

    void HandDown(Inherited& state) const override {
        if (!m_Interactable || _pressed) state.Tint = state.Tint * (m_Interactable ? m_PressedTint : m_DisabledTint);
    }

    bool _pressed = false;
};

}  // namespace Engine
