#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class GameOverUi;

/// Builds the screen of a lost level, with its roulette.
GameOverUi& BuildGameOverScreen(RectNode& canvas);

}  // namespace Telvaro
