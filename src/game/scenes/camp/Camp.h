#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class ChestManager;
class PreBattleUi;

/// Builds the doors with their cells, the chest with its deck, and the gear tooltip's canvas, under a parent that
/// stands at the world's origin.
ChestManager& BuildCamp(Node& parent, PreBattleUi& preBattleUi);

}  // namespace Telvaro
