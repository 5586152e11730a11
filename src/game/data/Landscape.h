#pragma once

#include <array>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// What drifts through the air of a world: snow, leaves, embers.
struct Weather {
    /// White. Without one, the air is clear.
    const Sprite* Picture = nullptr;
    Color Tint;
    /// In reference pixels.
    float Size = 0;
    /// In reference pixels a second.
    Vec2 Wind;
};

/// The colours and plants with which one world dresses the stage.
struct Landscape {
    Color Sky;
    /// Multiplies the land after dark.
    Color Night;
    /// What the distance fades into.
    Color Haze;
    /// How far the mountains have faded, from 0 to 1.
    float MountainHaze = 0;
    Color Stone;
    Color Soil;
    Color Ground;
    Color Water;
    /// The night leaves such a brook as bright as by day.
    bool WaterGlows = false;
    /// With grass on the ground, ivy on the wall, and reeds, lilies and fireflies at the brook.
    bool IsLush = false;

    const Sprite* Landmark = nullptr;
    std::array<const Sprite*, 2> Trees{};
    const Sprite* Shrub = nullptr;
    /// Flat enough to be walked over.
    std::array<const Sprite*, 3> Cover{};
    Weather Air;
};

}  // namespace Telvaro
