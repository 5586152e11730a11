#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// A rendered frame in memory.
struct Picture {
    int Width = 0;
    int Height = 0;
    /// In rows from the top.
    std::vector<Color32> Pixels;

    Color32 At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    bool WritePng(const std::string& path) const;
};

}  // namespace Engine
