#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class HealthBar;

/// Builds the level's pools of particle effects, damage numbers, projectiles, fire and coins, and its area queries.
/// Coins fly to `coinCounter`, which lies on a canvas.
void BuildEffects(Node& root, Node& coinCounter);

struct HealthBarArgs {
    /// Above the unit's feet, in world units.
    float height = 0.5f;
    float scale = 1;
};

HealthBar& AddHealthBar(Node& unit, const HealthBarArgs& args = {});

}  // namespace Telvaro
