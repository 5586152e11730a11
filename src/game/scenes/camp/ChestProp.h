#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Chest;

/// The chest with its hand, waiting at the given height.
Chest& BuildChest(Node& parent, float y);

}  // namespace Telvaro
