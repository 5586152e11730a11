#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A hop that tilts to each side in turn, driven from outside. Each hopper draws its own height, tilt and pace once.
class HoppingAnimation : public Component {
public:
    float m_HopHeight = 0.2f;
    float m_HopDuration = 0.5f;
    /// In degrees.
    float m_RotationAngle = 5;
    float m_HopHeightRandomness = 0.1f;
    float m_HopDurationRandomness = 0.2f;
    float m_RotationAngleRandomness = 0.5f;
    /// If absent, its own node.
    Node* m_BodyTransform = nullptr;

    void Hop(float deltaTime);
    void StopAndReset();

private:
    void OnCreate() override;

    float _hopTimer = 0;
    int _hopCount = 0;
    Vec3 _initialLocalPosition;
    Vec3 _initialLocalRotation;
    float _currentHopHeight = 0;
    float _currentRotationAngle = 0;
    float _currentHopDuration = 0;
};

}  // namespace Telvaro
