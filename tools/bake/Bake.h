#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace Bake {

struct Outcome {
    /// Empty if there are errors.
    std::string Pack;
    std::string Summary;
    /// Each starts with the file that it is about.
    std::vector<std::string> Errors;
};

/// Makes a pack of the `art`, `sound` and `data` folders in `assets`, baking only what the cache doesn't hold.
Outcome BakePack(const Path& assets, const Path& cache, std::uint64_t toolVersion);

}  // namespace Bake
