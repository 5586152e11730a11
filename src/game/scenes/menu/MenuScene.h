#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The main menu: its tabs, the counters above them and the popups that it opens.
void BuildMenuScene(Node& root);

}  // namespace Telvaro
