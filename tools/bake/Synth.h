#pragma once

#include <string>
#include <vector>

#include "bake/Recipe.h"

namespace Bake {

inline constexpr int SampleRate = 24000;

using Samples = std::vector<float>;

/// One take for each of the recipe's variations, at the recipe's level.
std::vector<Samples> Synthesise(const Recipe& recipe, std::string& error);

std::string EncodeOgg(const Samples& samples, std::string& error);

}  // namespace Bake
