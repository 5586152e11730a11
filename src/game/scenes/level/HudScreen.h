#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class HudUi;

/// Builds the counters along the top and the hero buttons.
HudUi& BuildHudScreen(RectNode& canvas);

}  // namespace Telvaro
