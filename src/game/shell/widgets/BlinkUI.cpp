/*
 * Runs an endless alpha tween on an image and remembers the colour it was given, so that stopping
 * can restore it.
 */
#include "game/shell/widgets/BlinkUI.h"

#include "engine/ui/Image.h"

namespace Telvaro {

void BlinkUI::Blink() {
    Blink(m_Image->m_Color);
}

void BlinkUI::Blink(Color imgColor) {
    _startColor = imgColor;
    // The tween is given only its end, so the low alpha must be in place first.
    m_Image->m_Color = imgColor.WithAlpha(m_AlphaClip.x);
    Tween::StopAll(*m_Image);
    Tween::Tint(*m_Image, imgColor.WithAlpha(m_AlphaClip.y), m_Duration)
        .Eased(m_EaseSetting)
        .Cycles(Endless, CycleMode::Yoyo);
}

void BlinkUI::SetColor(Color color) {
    _startColor = m_Image->m_Color = color;
}

void BlinkUI::Stop() {
    m_Image->m_Color = _startColor.value_or(m_Image->m_Color).WithAlpha(m_AlphaClip.y);
    Tween::StopAll(*m_Image);
}

}  // namespace Telvaro
