#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class LevelCompleteUI;

/// Builds the screen of a won level.
LevelCompleteUI& BuildLevelCompleteScreen(RectNode& canvas);

}  // namespace Telvaro
