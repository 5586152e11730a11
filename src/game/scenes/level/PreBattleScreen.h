#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class PreBattleUi;

/// Builds the day's Reroll and Battle buttons.
PreBattleUi& BuildPreBattleScreen(RectNode& canvas);

}  // namespace Telvaro
