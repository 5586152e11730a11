/*
 * Animates a progress bar: each value fills the white bar at once and the blue one after a pause,
 * a wave's end shakes the bar, and closing drains both.
 */
#include "game/prototype/widgets/LevelSliderUI.h"

#include "engine/graphics/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/widgets/ButtonShineEffect.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

void LevelSliderUI::OnProgress(float progressValue) {
    m_ShineEffect->StartEffect(3);
    // The old sequence must go first, or two would pull the same fills towards different values.
    _barSequence.Stop();
    _barSequence = NewSequence()
                       .Then(Tween::Fill(*m_WhiteBar, progressValue, 0.2f))
                       .Wait(0.25f)
                       .Then(Tween::Fill(*m_BlueBar, progressValue, 0.4f));
}

void LevelSliderUI::OnWaveEnd(int /*current*/, bool /*isLast*/) {
    m_ShineEffect->StartEffect(5);
    Tween::PunchLocalPosition(GetNode(), Vec3(0.3f), 0.5f);
    m_EndPointHover->Play();
}

void LevelSliderUI::OnCloseUi() {
    // Ended first, so its fills can't work against the two that drain the bars.
    _barSequence.Complete();
    Tween::Fill(*m_WhiteBar, 0, 0.25f);
    Tween::Fill(*m_BlueBar, 0, 0.25f);
    m_EndPointHover->Stop();
}

void LevelSliderUI::OnFirstFrame() {
    m_BlueBar->m_FillAmount = m_WhiteBar->m_FillAmount = 0;
    m_SliderText->m_Text = "1";
    m_CanvasVisibility->m_Alpha = m_VisibilitySpectrum.x;
}

}  // namespace Telvaro
