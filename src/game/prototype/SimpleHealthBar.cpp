/*
 * Drives two fill layers to a new ratio, one after the other, starting from full.
 */
#include "game/prototype/SimpleHealthBar.h"

#include "engine/ui/Image.h"

namespace Telvaro {

void SimpleHealthBar::UpdateBar(float ratio) {
    // Otherwise an older sequence would still be filling the same images toward its outdated
    // ratio.
    _barSequence.Stop();
    _barSequence =
        NewSequence().Then(Tween::Fill(*m_MainBar, ratio, 0.2f)).Then(Tween::Fill(*m_WhiteBar, ratio, 0.4f)).Wait(0.4f);
}

void SimpleHealthBar::OnFirstFrame() {
    m_MainBar->m_FillAmount = m_WhiteBar->m_FillAmount = 1;
}

}  // namespace Telvaro
