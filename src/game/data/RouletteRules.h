#pragma once

#include <array>

namespace Telvaro {

/// The dial that multiplies a lost level's consolation.
struct RouletteRules {
    /// By sector, from right to left.
    std::array<float, 5> Multipliers{};
    /// The seconds that the pointer takes from side to side.
    float SwingDuration = 0;
};

}  // namespace Telvaro
