#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The pictures in a league table.
struct AvatarsDB {
    const Sprite* PlayerAvatar = nullptr;
    std::vector<const Sprite*> Avatars;
};

}  // namespace Telvaro
