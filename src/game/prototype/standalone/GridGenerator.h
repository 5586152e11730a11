#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Grid.h"
#include "engine/scene/World.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Replaces whatever a grid holds with one sprite per cell.
class GridGenerator : public Component {
public:
    Engine::Grid* parentGrid = nullptr;
    Engine::Template<Node> spriteTemplate;
    /// The column and row that lie on the grid's origin.
    glm::ivec2 gridOffset{0, 0};
    int rows = 5;
    int columns = 5;

private:
    void OnFirstFrame() override;
};

}  // namespace Telvaro
