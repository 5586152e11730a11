#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

struct Landscape;
struct Scenery;

/// Builds the sky with all that is in it, and the controller that takes it and the scenery from day to night.
void BuildAmbience(Node& parent, const Scenery& scenery, const Landscape& land);

}  // namespace Telvaro
