/*
 * Packs tiles onto square pages of a fixed size and tells where each one ended up. Tiles are added
 * first and named by their index, then Arrange gives every cell its page and corner, and only then
 * can pages and places be written. A cell is larger than its picture, as CellSize makes room for
 * padding.
 */
#include "bake/Atlas.h"

#include <algorithm>

#include "bake/PageSpace.h"
#include "engine/assets/AssetPack.h"

namespace Bake {

using Engine::Vec2;
using Engine::PackFormat::CellSize;
using Engine::PackFormat::Padding;
using Engine::PackFormat::Writer;

constexpr int PageSize = Engine::AssetPack::PageSize;

bool Atlas::Fits(int width, int height) {
    return CellSize(std::max(width, height)) <= PageSize;
}

int Atlas::Add(Tile tile) {
    // If no equal tile is found, the index is the size of the list, which is just where the new
    // cell goes.
    const auto index = std::ranges::find(_cells, tile, &Cell::Picture) - _cells.begin();
    if (index == std::ssize(_cells)) _cells.push_back({std::move(tile)});
    return static_cast<int>(index);
}

void Atlas::Arrange() {
    const auto sizeOf = [](const Cell* cell) {
        return Vec2(CellSize(cell->Picture.Width), CellSize(cell->Picture.Height));
    };
    std::vector<Cell*> waiting;
    for (Cell& cell : _cells) waiting.push_back(&cell);
    // Large tiles go first, while there is still room for them. The stable sort keeps equal sizes
    // in the order of adding, so the same input gives the same pages.
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](const Cell* cell) { return sizeOf(cell).x + sizeOf(cell).y; });

    // Each round fills one page and passes on what did not fit. It ends only if every tile fits on
    // an empty page, so callers must check Fits before they add.
    for (_pageCount = 0; !waiting.empty(); ++_pageCount) {
        PageSpace space{Vec2(PageSize)};
        std::vector<Cell*> leftOver;
        for (Cell* cell : waiting) {
            if (const std::optional<Vec2> corner = space.Take(sizeOf(cell))) {
                cell->X = static_cast<std::uint16_t>(corner->x);
                cell->Y = static_cast<std::uint16_t>(corner->y);
                cell->Page = static_cast<std::uint8_t>(_pageCount);
            } else {
                leftOver.push_back(cell);
            }
        }
        waiting = std::move(leftOver);
    }
}

void Atlas::WritePages(Writer& writer) const {
    std::vector<Writer> pages(_pageCount);
    for (const Cell& cell : _cells) {
        pages[cell.Page].Write(cell.X, cell.Y);
        cell.Picture.Write(pages[cell.Page]);
    }
    writer.WriteCount(pages.size());
    for (const Writer& page : pages) writer.Write(page.Bytes());
}

void Atlas::WritePlace(Writer& writer, int tile) const {
    const Cell& cell = _cells[tile];
    // The cell's corner includes the padding, so the picture itself starts further in.
    const Vec2 topLeft(cell.X + Padding, cell.Y + Padding);
    const Vec2 bottomLeft = topLeft + Vec2(0, cell.Picture.Height);
    const Vec2 topRight = topLeft + Vec2(cell.Picture.Width, 0);
    // Places are fractions of the page. Its y axis points down, so the bottom left has the larger
    // y.
    writer.Write(bottomLeft / Vec2(PageSize), topRight / Vec2(PageSize), cell.Page);
}

std::size_t Atlas::TexelCount() const {
    std::size_t count = 0;
    for (const Cell& cell : _cells) count += CellSize(cell.Picture.Width) * CellSize(cell.Picture.Height);
    return count;
}

std::size_t Atlas::GpuBytes() const {
    std::size_t texelsPerPage = 0;
    for (int level = 0; level < Engine::AssetPack::MipLevels; ++level) {
        // Each mipmap level halves the side, so it takes a quarter of the texels of the one
        // before.
        texelsPerPage += (PageSize >> level) * (PageSize >> level);
    }
    return _pageCount * texelsPerPage * sizeof(std::uint32_t);
}

}  // namespace Bake
