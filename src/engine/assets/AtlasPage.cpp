/*
 * Rebuilds the RGBA texels of an atlas page from the compressed tiles stored for it. `DecodePage`
 * goes through the page's bytes until none are left: `ReadTile` checks and inflates one tile, and
 * `PaintCell` looks up its colours and copies it, with a border, to its place. A single bad tile
 * makes the whole page come back empty.
 */
#include <algorithm>
#include <array>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackFormat.h"

namespace Engine {
namespace {

using namespace PackFormat;

// Each further mip level halves the padding, and the last one still needs a texel of it: with
// three levels, 1 << 2 = 4 texels shrink to 2 and then to 1.
static_assert(Padding == 1 << (AssetPack::MipLevels - 1));

constexpr int TexelBytes = 4;

/// A picture of up to 256 colours, at the corner of its cell on the page.
struct Tile {
    std::uint16_t X = 0;
    std::uint16_t Y = 0;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::array<std::uint32_t, 256> Palette{};
    std::vector<std::uint8_t> Indices;
};

bool ReadTile(Reader& reader, Tile& tile) {
    Filter filter = Filter::None;
    std::string_view palette;
    std::string_view deflated;
    reader.Read(tile.X, tile.Y, tile.Width, tile.Height, filter, palette, deflated);
    if (reader.Failed() || tile.Width == 0 || tile.Height == 0 || palette.size() > sizeof tile.Palette) return false;
    // `PaintCell` does no bounds checks of its own, so a cell that reaches past the page has to be
    // turned away here.
    if (std::max(tile.X + CellSize(tile.Width), tile.Y + CellSize(tile.Height)) > AssetPack::PageSize) return false;

    std::memcpy(tile.Palette.data(), palette.data(), palette.size());
    const int count = tile.Width * tile.Height;
    tile.Indices.resize(count);
    std::uint8_t* indices = tile.Indices.data();
    const int inflated = stbi_zlib_decode_buffer(reinterpret_cast<char*>(indices), count, deflated.data(),
                                                 static_cast<int>(deflated.size()));
    // The decoder gives the number of bytes written, or -1 if the data is bad or does not fit, so
    // this catches tiles that are too short, too long or broken.
    if (inflated != count) return false;

    if (filter == Filter::Slope) {
        for (int y = 0; y < tile.Height; ++y) {
            // Restores the indices in place, row by row. The sum goes back into a byte and wraps:
            // 250 plus a prediction of 10 gives 4.
            for (int x = 0; x < tile.Width; ++x) indices[y * tile.Width + x] += PredictSlope(indices, tile.Width, x, y);
        }
    }
    return true;
}

/// The tile's edges are repeated out to those of its cell.
void PaintCell(const Tile& tile, std::uint8_t* page) {
    std::array<std::uint32_t, AssetPack::PageSize> row;
    std::uint32_t* inside = row.data() + Padding;
    const int width = tile.Width;
    const int cellWidth = CellSize(width);
    for (int y = 0; y < CellSize(tile.Height); ++y) {
        // With 4 texels of padding and a tile 10 high, cell rows 0 to 4 all take tile row 0, and
        // rows from 13 on take row 9.
        const std::uint8_t* indices = &tile.Indices[std::clamp(y - Padding, 0, tile.Height - 1) * width];
        for (int x = 0; x < width; ++x) inside[x] = tile.Palette[indices[x]];
        std::fill(row.data(), inside, inside[0]);
        std::fill(inside + width, row.data() + cellWidth, inside[width - 1]);
        std::memcpy(page + ((tile.Y + y) * AssetPack::PageSize + tile.X) * TexelBytes, row.data(),
                    cellWidth * TexelBytes);
    }
}

}  // namespace

std::vector<std::uint8_t> AssetPack::DecodePage(int page) const {
    if (page < 0 || page >= PageCount()) return {};
    // Starts out as zeros, so texels that no tile covers stay fully transparent.
    std::vector<std::uint8_t> texels(PageSize * PageSize * TexelBytes);
    Tile tile;
    for (Reader reader(_pages[page]); !reader.Rest().empty();) {
        if (!ReadTile(reader, tile)) return {};
        PaintCell(tile, texels.data());
    }
    return texels;
}

}  // namespace Engine
