#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Gear;

/// The template of a gear piece. The pieces of one parent are "Gear1", "Gear2" and so on.
Gear& BuildGearPiece(Node& parent);

}  // namespace Telvaro
