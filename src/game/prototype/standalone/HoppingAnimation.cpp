/*
 * Turns elapsed time into a hop with a sideways tilt, relative to the pose recorded on creation.
 * The caller supplies the time through Hop, and StopAndReset returns to that pose.
 */
#include "game/prototype/standalone/HoppingAnimation.h"

#include <cmath>

namespace Telvaro {

void HoppingAnimation::Hop(float deltaTime) {
    // A randomness above the base duration can draw zero or less, which would spoil the division
    // below.
    if (_currentHopDuration <= 0) return;
    _hopTimer += deltaTime;
    // Half a sine wave: with a duration of 0.5, lift peaks at 1 when the timer reads 0.25.
    const float lift = std::sin(_hopTimer / _currentHopDuration * Engine::Pi);
    if (_hopTimer >= _currentHopDuration) {
        // Carries the excess over: 0.52 against 0.5 starts the next hop at 0.02.
        _hopTimer -= _currentHopDuration;
        ++_hopCount;
    }

    m_BodyTransform->LocalPosition = _initialLocalPosition + Vec3(0, lift * _currentHopHeight, 0);
    m_BodyTransform->LocalAngles = {0, 0, (_hopCount % 2 == 0 ? lift : -lift) * _currentRotationAngle};
}

void HoppingAnimation::StopAndReset() {
    _hopTimer = 0;
    _hopCount = 0;
    m_BodyTransform->LocalPosition = _initialLocalPosition;
    m_BodyTransform->LocalAngles = _initialLocalRotation;
}

void HoppingAnimation::OnCreate() {
    if (!m_BodyTransform) m_BodyTransform = &GetNode();
    _initialLocalPosition = m_BodyTransform->LocalPosition;
    _initialLocalRotation = m_BodyTransform->LocalAngles;

    const auto around = [](float value, float spread) { return Random::Range(value - spread, value + spread); };
    _currentHopHeight = around(m_HopHeight, m_HopHeightRandomness);
    _currentRotationAngle = around(m_RotationAngle, m_RotationAngleRandomness);
    // By default this lies between 0.3 and 0.7 seconds.
    _currentHopDuration = around(m_HopDuration, m_HopDurationRandomness);
}

}  // namespace Telvaro
