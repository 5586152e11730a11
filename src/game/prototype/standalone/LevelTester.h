#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Marks a level as one under test; it does nothing itself.
class LevelTester : public Component {};

}  // namespace Telvaro
