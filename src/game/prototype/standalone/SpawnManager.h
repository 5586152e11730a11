#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Marks where spawning is managed; it does nothing itself.
class SpawnManager : public Component {};

}  // namespace Telvaro
