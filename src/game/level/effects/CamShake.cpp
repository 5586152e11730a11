/*
 * Sets the game camera's noise gain to the asked strength and tweens it back to zero, leaving the
 * component enabled meanwhile. The static entry goes through the instance that creation registers.
 */
#include "game/level/effects/CamShake.h"

#include "engine/graphics/CameraRig.h"

namespace Telvaro {

void CamShake::Shake(float intensity, float time) {
    if (_instance) _instance->StartShake(intensity, time);
}

void CamShake::OnCreate() {
    _instance = this;
    ResetShake();
}

void CamShake::StartShake(float intensity, float time) {
    float& gain = m_GameCam->m_Noise.AmplitudeGain;
    gain = intensity;
    SetEnabled(true);
    // Ends the earlier tween first, as two tweens on one gain would pull against each other and
    // the older would cut the new shake short.
    _shakeTween.Stop();
    _shakeTween = Tween::To(*this, gain, 0, time).OnComplete([this] { ResetShake(); });
}

void CamShake::ResetShake() {
    m_GameCam->m_Noise.AmplitudeGain = 0;
    SetEnabled(false);
}

}  // namespace Telvaro
