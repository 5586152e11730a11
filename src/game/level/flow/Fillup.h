#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Makes sprites fade in from faint to solid, over and over.
class Fillup : public Component {
public:
    float m_Duration = 1;
    std::vector<SpriteRenderer*> m_SpriteRenderers;

    /// Gathers the sprites among the children.
    void GetAll();

private:
    void OnFirstFrame() override;
};

}  // namespace Telvaro
