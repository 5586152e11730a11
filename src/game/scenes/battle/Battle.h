#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class CombatManager;
class Health;

/// Builds the combat director with its fence entry, the unit pools and the wave spawner, under a parent that stands at
/// the world's origin. `baseHealth` is what an escaping enemy costs.
CombatManager& BuildBattle(Node& parent, Health& baseHealth);

}  // namespace Telvaro
