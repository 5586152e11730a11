#pragma once

#include <string>
#include <vector>

#include "bake/Tile.h"
#include "engine/core/Math.h"

namespace Bake {

/// Arranges tiles on as few pages as it can.
class Atlas {
public:
    /// The most that the pages may take on the GPU, in bytes.
    static constexpr std::size_t Budget = 64'000'000;

    static bool Fits(int width, int height);

    /// Gives the number by which to ask for the tile's place. Equal tiles share one.
    int Add(Tile tile);
    void Arrange();

    void WritePages(Engine::PackFormat::Writer& writer) const;
    void WritePlace(Engine::PackFormat::Writer& writer, int tile) const;

    int PageCount() const { return _pageCount; }
    /// Padding included.
    std::size_t TexelCount() const;
    /// Whole pages, mipmaps included.
    std::size_t GpuBytes() const;

private:
    struct Cell {
        Tile Picture;
        std::uint16_t X = 0;
        std::uint16_t Y = 0;
        std::uint8_t Page = 0;
    };

    std::vector<Cell> _cells;
    int _pageCount = 0;
};

}  // namespace Bake
