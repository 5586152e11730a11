#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Marks an enemy that moves; it does nothing itself.
class EnemyMovement : public Component {};

}  // namespace Telvaro
