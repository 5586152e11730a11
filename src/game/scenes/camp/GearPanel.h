#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class GearTooltip;

/// The gear tooltip on a canvas of its own.
GearTooltip& BuildGearPanel(Node& parent);

}  // namespace Telvaro
