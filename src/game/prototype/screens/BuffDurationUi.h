#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class BreathingObject;
class TimerTextUI;

/// A badge for a buff's remaining time. Nothing gives it a time, so it stays invisible.
class BuffDurationUi : public Component {
public:
    CanvasGroup* m_CanvasGroup = nullptr;
    BreathingObject* m_BreathingObject = nullptr;
    Image* m_IconImage = nullptr;
    TimerTextUI* m_TimerText = nullptr;

    void ShowBuffUi(float /*duration*/, const Sprite* /*icon*/) {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float _duration = 0;
};

}  // namespace Telvaro
