/*
 * Shows the stored time at once when the owner syncs it, and again about once a second.
 */
#include "game/shell/widgets/TimerTextUI.h"

#include "engine/graphics/Label.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void TimerTextUI::SyncTimer(float timer) {
    _actualTime = timer;
    Redraw();
}

void TimerTextUI::OnFrame() {
    if (_frequency >= 1) {
        _frequency = 0;
        Redraw();
    }
    // Added after the test, so a full second is acted on in the next frame.
    _frequency += Time::Delta();
}

void TimerTextUI::Redraw() {
    m_TimerText->m_Text =
        m_ShowMin ? Helper::ConvertTimeToCountdownMS(_actualTime) : Helper::FormatWithGroups(_actualTime);
}

}  // namespace Telvaro
