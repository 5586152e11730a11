#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Reference pixels, in which art and text are measured, per world unit.
inline constexpr float PixelsPerUnit = 360;

/// A picture in the atlas. Lengths are in reference pixels, with y up.
struct Sprite {
    std::string Name;
    Vec2 Size;
    /// The point that sits on the object, from the bottom left corner.
    Vec2 Pivot;
    /// For a part of a sheet: where its pivot lies, from the sheet's own.
    Vec2 Joint;
    /// Nine-slice borders; all zero for a picture that simply stretches.
    Insets Border;
    /// Texture coordinates of the bottom left and the top right corner.
    Vec2 UvBottomLeft;
    Vec2 UvTopRight;
    std::uint8_t Page = 0;
};

/// The parts of one sheet, by category and label: a skin that can be swapped for another with the same parts.
struct SpriteLibraryAsset {
    struct Entry {
        std::string Category;
        std::string Label;
        const Sprite* Picture = nullptr;
    };

    std::string Name;
    /// In the sheet's drawing order, back to front.
    std::vector<Entry> Entries;

    /// Null if the library has no such part.
    const Sprite* GetSprite(std::string_view category, std::string_view label = {}) const;
};

}  // namespace Engine
