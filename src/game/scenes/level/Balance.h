#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;

/// A counter in the top right corner, just where the HUD shows the coins, that follows the balance by itself.
Node& AddBalance(Node& parent, Currency& coins);

}  // namespace Telvaro
