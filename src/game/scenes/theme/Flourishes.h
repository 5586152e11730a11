#pragma once

#include <cmath>

#include "game/foundation/Prelude.h"
#include "game/shell/SceneLoader.h"

namespace Telvaro {

/// Keeps its node turning clockwise.
class Turning : public Component {
public:
    float m_DegreesPerSecond = 14;

private:
    void OnFrame() override {
        float& angle = GetNode().LocalAngles.z;
        angle = std::fmod(angle - m_DegreesPerSecond * Time::Delta(), 360.f);
    }
};

/// Springs its node up to full size each time that it appears.
class SpringOpen : public Component {
private:
    // The shop's frame outlives the load that stops its tween.
    void OnCreate() override {
        SceneLoader::OnStoppingTweens.Subscribe(this, [this] { _spring.Complete(); });
    }

    void OnEnable() override {
        constexpr float StartScale = 0.85f;
        _spring.Stop();
        GetNode().SetScale(StartScale);
        _spring = Tween::Scale(GetNode(), 1, 0.3f).Eased(Ease::OutBack);
    }

    Tween _spring;
};

}  // namespace Telvaro
