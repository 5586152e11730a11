/*
 * Lowers the remaining time on each frame and writes it to the label, then switches itself off and
 * runs the end action.
 */
#include "game/shell/widgets/CountdownTimer.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Label.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void CountdownTimer::Init(float displayTime, Action onEnd) {
    OnTimerEnd = std::move(onEnd);
    // Both are set because the first frame, if still to come, copies one into the other.
    timeRemaining = TimeToDisplay = displayTime;
    DisplayTime(displayTime);
    SetEnabled(true);
}

void CountdownTimer::OnFrame() {
    if (timeRemaining > 0) {
        timeRemaining -= Time::Delta();
        DisplayTime(static_cast<float>(timeRemaining));
        return;
    }
    // Stopped first, so that the action may start the next countdown.
    SetEnabled(false);
    if (const Action onEnd = std::exchange(OnTimerEnd, nullptr)) onEnd();
}

void CountdownTimer::DisplayTime(float timeToDisplay) {
    // The last step can overshoot: 0.01 less a frame of 0.016 is negative, and shows as zero.
    countdownText->m_Text = Helper::ConvertTimeToCountdownHMS(std::max(0.f, timeToDisplay));
}

}  // namespace Telvaro
