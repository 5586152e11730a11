#pragma once

#include "engine/scene/World.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Destroys its node after a while.
class AutoDestroy : public Component {
public:
    float m_Delay = 1;

private:
    void OnFrame() override {
        _currentTimer += Time::Delta();
        if (_currentTimer > m_Delay) Engine::GetWorld().Destroy(GetNode());
    }

    float _currentTimer = 0;
};

}  // namespace Telvaro
