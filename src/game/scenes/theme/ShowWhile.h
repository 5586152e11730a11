#pragma once

#include <functional>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Keeps a node active for just as long as a condition holds, which is asked on every frame that its parent is active.
void ShowWhile(Node& target, std::function<bool()> condition);

}  // namespace Telvaro
