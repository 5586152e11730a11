#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class LoadoutsManager;

/// The four loadouts, "Door1" to "Door4", with cells such as "Door1Offense".
LoadoutsManager& BuildDoors(Node& parent);

}  // namespace Telvaro
