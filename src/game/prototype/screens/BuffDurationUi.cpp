/*
 * Hides the badge at the start, and while enabled counts its time down to zero, then fades out and
 * stops.
 */
#include "game/prototype/screens/BuffDurationUi.h"

#include "engine/ui/CanvasGroup.h"
#include "game/foundation/GameData.h"
#include "game/shell/widgets/BreathingObject.h"
#include "game/shell/widgets/TimerTextUI.h"

namespace Telvaro {

void BuffDurationUi::OnFirstFrame() {
    m_CanvasGroup->m_Alpha = 0;
    SetEnabled(false);
}

void BuffDurationUi::OnFrame() {
    if (GameData::IsPaused) return;
    _duration -= Time::Delta();
    m_TimerText->SyncTimer(_duration);
    if (_duration > 0) return;

    Tween::Alpha(*m_CanvasGroup, 0, 0.3f);
    m_BreathingObject->StopAnimation();
    // The time stays at or below zero, so further frames would each start another fade.
    SetEnabled(false);
}

}  // namespace Telvaro
