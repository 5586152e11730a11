/*
 * Places rectangles on a page by keeping a list of free ones, which may overlap. Take picks the
 * gap with the least slack on its tighter side, and Remove cuts the taken area out of each gap
 * that it touches.
 */
#include "bake/PageSpace.h"

#include <algorithm>
#include <limits>

namespace Bake {

using Engine::Rect;
using Engine::Vec2;

std::optional<Vec2> PageSpace::Take(Vec2 size) {
    std::optional<Vec2> corner;
    float leastSlack = std::numeric_limits<float>::max();
    for (const Rect& gap : _free) {
        // A size of 10 by 20 in a gap of 12 by 50 has a slack of min(2, 30) = 2. Below zero it
        // doesn't fit.
        const float slack = std::min(gap.Size().x - size.x, gap.Size().y - size.y);
        if (slack < 0 || slack >= leastSlack) continue;
        leastSlack = slack;
        corner = gap.Min;
    }
    if (corner) Remove({*corner, *corner + size});
    return corner;
}

void PageSpace::Remove(const Rect& taken) {
    std::vector<Rect> pieces;
    for (const Rect& gap : _free) {
        if (!gap.Overlaps(taken)) continue;
        // Each strip keeps the gap's full extent along the cut, so strips overlap at the corners.
        pieces.push_back({gap.Min, {taken.Min.x, gap.Max.y}});
        pieces.push_back({gap.Min, {gap.Max.x, taken.Min.y}});
        pieces.push_back({{taken.Max.x, gap.Min.y}, gap.Max});
        pieces.push_back({{gap.Min.x, taken.Max.y}, gap.Max});
    }
    std::erase_if(_free, [&](const Rect& gap) { return gap.Overlaps(taken); });

    // Largest first, so that a piece inside another is seen to add nothing.
    std::ranges::stable_sort(pieces, std::greater(), [](const Rect& piece) { return piece.Size().x * piece.Size().y; });
    for (const Rect& piece : pieces) {
        const auto holdsIt = [&](const Rect& gap) { return gap.Intersection(piece) == piece; };
        if (!piece.IsEmpty() && std::ranges::none_of(_free, holdsIt)) _free.push_back(piece);
    }
}

}  // namespace Bake
