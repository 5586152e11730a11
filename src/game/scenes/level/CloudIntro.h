#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class CloudsManager;

/// Builds a level's opening: high sky with the level's name, which rises to bring up a bank of clouds that parts.
CloudsManager& BuildCloudIntro(Node& parent);

}  // namespace Telvaro
