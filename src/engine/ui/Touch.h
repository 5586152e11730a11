#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// What a host reports of a finger or the mouse.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase State = Phase::Began;
    /// In screen pixels from the top left.
    Vec2 Position;
    std::int64_t Finger = 0;
};

}  // namespace Engine
