/*
 * Empties the parent grid, then fills it row by row with named copies of the template.
 */
#include "game/prototype/standalone/GridGenerator.h"

#include <fmt/format.h>

#include "engine/core/Rotation.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void GridGenerator::OnFirstFrame() {
    Helper::DeleteAllChild(parentGrid->GetNode());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Node& sprite = Engine::GetWorld().Instantiate(spriteTemplate, parentGrid->GetNode());
            // With an offset of (2, 2), the first sprite lands on cell (-2, -2) and Sprite_2_2 on
            // cell (0, 0).
            sprite.SetPosition(parentGrid->CellToWorld(column - gridOffset.x, row - gridOffset.y));
            sprite.SetRotation({});
            sprite.Name = fmt::format("Sprite_{}_{}", column, row);
        }
    }
}

}  // namespace Telvaro
