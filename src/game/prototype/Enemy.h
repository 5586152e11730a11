#pragma once

#include "game/foundation/GameData.h"

namespace Telvaro {

/// Walks straight to the world's origin, and stays there.
class Enemy : public Component {
public:
    float m_Speed = 1;
    Animator* m_Animator = nullptr;

private:
    void OnFrame() override {
        if (GameData::IsPaused) return;
        const Vec3 position = GetNode().Position();
        const float distance = glm::length(position);
        const float step = m_Speed * Time::Delta();
        GetNode().SetPosition(distance <= step || distance == 0 ? Vec3() : position * (1 - step / distance));
    }
};

}  // namespace Telvaro
