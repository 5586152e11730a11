/*
 * Compresses indexed pictures into tiles. Compress deflates the indices twice, as they are and as
 * differences from a prediction, and keeps the smaller result along with the filter that tells
 * which it was.
 */
#include "bake/Tile.h"

#include <memory>

#include <libdeflate.h>

namespace Bake {
namespace {

namespace PackFormat = Engine::PackFormat;

std::string Deflate(const std::vector<std::uint8_t>& bytes) {
    constexpr int Level = 10;
    // One for each thread, since a compressor cannot serve two threads at once.
    thread_local const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(Level), libdeflate_free_compressor);
    // Sized for the worst case, then cut to what was written.
    std::string deflated(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), 0);
    deflated.resize(
        libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), deflated.data(), deflated.size()));
    return deflated;
}

// Predicts from the original indices, not from the residues. Differences wrap around a byte: 5
// where 7 was predicted leaves 254.
std::vector<std::uint8_t> SubtractSlope(const IndexedBitmap& bitmap) {
    std::vector<std::uint8_t> residues = bitmap.Indices;
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            residues[y * bitmap.Width + x] -= PackFormat::PredictSlope(bitmap.Indices.data(), bitmap.Width, x, y);
        }
    }
    return residues;
}

}  // namespace

Tile Tile::Compress(const IndexedBitmap& bitmap) {
    Tile tile{.Width = static_cast<std::uint16_t>(bitmap.Width),
              .Height = static_cast<std::uint16_t>(bitmap.Height),
              .Palette = {reinterpret_cast<const char*>(bitmap.Palette.data()),
                          bitmap.Palette.size() * sizeof(std::uint32_t)},
              .Deflated = Deflate(bitmap.Indices)};
    // On a tie the plain indices win and the filter keeps its default.
    if (std::string sloped = Deflate(SubtractSlope(bitmap)); sloped.size() < tile.Deflated.size()) {
        tile.Filter = PackFormat::Filter::Slope;
        tile.Deflated = std::move(sloped);
    }
    return tile;
}

}  // namespace Bake
