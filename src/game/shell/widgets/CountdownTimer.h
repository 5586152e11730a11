#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Counts down on a label in hours, minutes and seconds, and runs an action once at zero.
class CountdownTimer : public Component {
public:
    Label* countdownText = nullptr;
    float TimeToDisplay = 3600;
    Action OnTimerEnd;

    /// Starts a countdown, also after an earlier one has ended.
    void Init(float displayTime, Action onEnd);

private:
    void OnFirstFrame() override { timeRemaining = TimeToDisplay; }
    void OnFrame() override;
    void DisplayTime(float timeToDisplay);

    /// A float would round a frame off a countdown of hours.
    double timeRemaining = 0;
};

}  // namespace Telvaro
