#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Health;
struct Landscape;

struct Scenery {
    /// Holds all that the night darkens.
    Node& Root;
    std::vector<SpriteRenderer*> Shadows;
    /// The light of the fires, which shows only by night.
    std::vector<SpriteRenderer*> Glows;
    /// The health of the fence at the field's left end.
    Health& Base;
};

/// Builds the land: the hills, the castle, the camp's ground, the fences and the field.
Scenery BuildScenery(Node& parent, const Landscape& land);

}  // namespace Telvaro
