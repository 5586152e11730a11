/*
 * Swings the node's scale between a start value and a factor with one endless tween.
 */
#include "game/shell/widgets/BreathingObject.h"

namespace Telvaro {

void BreathingObject::PlayAnimation() {
    // Also resets the scale, so that a restart midway does not swing from a half-grown size.
    StopAnimation();
    _tween = Tween::Scale(GetNode(), m_ScaleFactor, m_Duration).Eased(Ease::Linear).Cycles(Endless, CycleMode::Yoyo);
}

void BreathingObject::ChangeSpeed(float timeScaleMultiplier) {
    if (!_tween.IsAlive()) PlayAnimation();
    _tween.SetSpeed(timeScaleMultiplier);
}

void BreathingObject::StopAnimation() {
    _tween.Stop();
    GetNode().SetScale(m_StartFrom);
}

}  // namespace Telvaro
