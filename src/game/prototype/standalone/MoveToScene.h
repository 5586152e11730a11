#pragma once

#include "engine/scene/Scenes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Loads a scene after a while, without the loading screen.
class MoveToScene : public Component {
public:
    /// Counts down.
    float m_Delay = 1;
    int m_SceneIndex = 0;

private:
    void OnFrame() override {
        m_Delay -= Time::Delta();
        if (m_Delay > 0) return;
        SetEnabled(false);
        Engine::GetScenes().Load(m_SceneIndex);
    }
};

}  // namespace Telvaro
