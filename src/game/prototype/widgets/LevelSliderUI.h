#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class ButtonShineEffect;
class HoverUI;

/// A wave's progress bar, whose white fill runs ahead of its blue one.
class LevelSliderUI : public Component {
public:
    Image* m_BlueBar = nullptr;
    Image* m_WhiteBar = nullptr;
    ButtonShineEffect* m_ShineEffect = nullptr;
    CanvasGroup* m_CanvasVisibility = nullptr;
    /// Its x is the starting alpha.
    Vec2 m_VisibilitySpectrum;
    Label* m_SliderText = nullptr;
    HoverUI* m_EndPointHover = nullptr;

    void OnProgress(float progressValue);
    void OnWaveEnd(int current, bool isLast);
    /// Empties the bar.
    void OnCloseUi();

private:
    void OnFirstFrame() override;

    Sequence _barSequence;
};

}  // namespace Telvaro
