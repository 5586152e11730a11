#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Fades, locks or lets touches through everything on and below its node. At alpha 0 nothing there can be pressed,
/// but a rectangle that `BlocksInput` still does.
class CanvasGroup : public Widget {
public:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksInput = true;

private:
    void HandDown(Inherited& state) const override {
        state.Tint.a *= Clamp01(m_Alpha);
        state.Interactable &= m_Interactable;
        state.BlocksInput &= m_BlocksInput;
    }
};

}  // namespace Engine
