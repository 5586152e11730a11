#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"

namespace Engine {

/// One character's distance field in the atlas. Lengths are in ems, with y up from the baseline.
struct Glyph {
    float Advance = 0;
    /// The field's extent, margin included, from the pen; empty for a blank.
    Rect Bounds;
    Vec2 UvBottomLeft;
    Vec2 UvTopRight;
    std::uint8_t Page = 0;
};

/// The game's typeface. A field is 0.5 on a glyph's edge and falls to 0 at `Spread` ems outside it.
struct Font {
    float CapHeight = 0.7f;
    float Spread = 0.2f;
    std::unordered_map<char32_t, Glyph> Glyphs;
    /// By `PairKey`.
    std::unordered_map<std::uint64_t, float> Kerning;

    static constexpr std::uint64_t PairKey(char32_t left, char32_t right) { return std::uint64_t{left} << 32 | right; }

    /// The question mark for a character that the font lacks; null only if it lacks that too.
    const Glyph* Find(char32_t character) const;
    float GetKerning(char32_t left, char32_t right) const;
};

}  // namespace Engine
