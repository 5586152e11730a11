#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PackFormat.h"

namespace Bake {

/// Premultiplied texels with red in the lowest byte, top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Texels;

    std::uint32_t At(int x, int y) const { return Texels[y * Width + x]; }
};

/// A picture of up to 256 colours.
struct IndexedBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Palette;
    std::vector<std::uint8_t> Indices;
};

/// A compressed picture, as it is kept in the cache and in a page.
struct Tile {
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    Engine::PackFormat::Filter Filter{};
    std::string Palette;
    std::string Deflated;

    static Tile Compress(const IndexedBitmap& bitmap);

    bool operator==(const Tile&) const = default;
    void Write(Engine::PackFormat::Writer& writer) const { writer.Write(Width, Height, Filter, Palette, Deflated); }
    void Read(Engine::PackFormat::Reader& reader) { reader.Read(Width, Height, Filter, Palette, Deflated); }
};

}  // namespace Bake
