#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Shows a time that its owner keeps.
class TimerTextUI : public Component {
public:
    Label* m_TimerText = nullptr;
    /// Minutes and seconds, in place of a whole number.
    bool m_ShowMin = false;

    void SyncTimer(float timer);

private:
    void OnFrame() override;
    void Redraw();

    /// The time since the last periodic redraw.
    float _frequency = 0;
    float _actualTime = 0;
};

}  // namespace Telvaro
