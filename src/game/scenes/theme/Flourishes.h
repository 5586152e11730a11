#pragma once

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Telvaro {

/// Keeps its node turning clockwise.
class Turning : public Engine::Component {
public:
    float m_DegreesPerSecond = 14;

private:
    void OnFrame() override {
        float& angle = GetNode().LocalAngles.z;
        angle = std::fmod(angle - m_DegreesPerSecond * Engine::Time::Delta(), 360.f);
    }
};

/// Springs its node up to full size each time that it appears.
class SpringOpen : public Engine::Component {
private:
    void OnEnable() override {
        constexpr float StartScale = 0.85f;
        Engine::Tween::StopAll(GetNode());
        GetNode().SetScale(StartScale);
        Engine::Tween::Scale(GetNode(), 1, 0.3f).Eased(Engine::Ease::OutBack);
    }
};

}  // namespace Telvaro
