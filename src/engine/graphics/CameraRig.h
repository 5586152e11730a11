#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A place from which the rig can look.
class VirtualCamera : public Component {
public:
    /// Makes the view tremble while it is shown from here.
    struct NoiseChannel {
        float AmplitudeGain = 0;
        /// World units of sway at a gain of 1.
        float Reach = 0.1f;
    };

    int m_Priority = 0;
    NoiseChannel m_Noise;
};

/// Keeps its node, the main camera's, at the virtual camera of the highest priority, gliding over when that changes.
class CameraRig : public Component {
public:
    static constexpr int ExecutionOrder = 1000;

    std::vector<VirtualCamera*> m_Cameras;
    float m_BlendDuration = 1;

private:
    void OnCreate() override { OnFrame(); }
    void OnFrame() override;
    /// The camera that is shown, or being glided to.
    VirtualCamera* Live() const;

    VirtualCamera* _live = nullptr;
    Vec3 _position;
    Vec3 _blendFrom;
    float _blendLeft = 0;
};

}  // namespace Engine
