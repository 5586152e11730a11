#pragma once

#include <type_traits>

#include "engine/core/Random.h"
#include "game/foundation/Saturate.h"

namespace Telvaro {

/// A range that includes both its ends.
template <class T>
struct MinMax {
    T Min{};
    T Max{};

    /// Takes one number from the game's generator.
    T Draw() const {
        if constexpr (std::is_integral_v<T>) {
            return Engine::Random::Range(Min, SaturatingAdd(Max, 1));
        } else {
            return Engine::Random::Range(Min, Max);
        }
    }

    bool operator==(const MinMax&) const = default;
};

}  // namespace Telvaro
