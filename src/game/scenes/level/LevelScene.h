#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Builds the level that the stored level number names: its stage, camp, battlefield, screens and directors.
void BuildLevelScene(Node& root);

}  // namespace Telvaro
