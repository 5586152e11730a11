#pragma once

#include "bake/Tile.h"

namespace Bake {

/// Keeps flat colours exact and gradients close, and saves on the blended texels along edges, where it doesn't show.
IndexedBitmap Quantise(const Bitmap& bitmap);

}  // namespace Bake
