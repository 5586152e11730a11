#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Telvaro {

/// Makes sprites fade in from faint to solid, over and over.
class Fillup : public Engine::Component {
public:
    float m_Duration = 1;
    std::vector<Engine::SpriteRenderer*> m_SpriteRenderers;

    /// Gathers the sprites among the children.
    void GetAll();

private:
    void OnFirstFrame() override;
};

}  // namespace Telvaro
