/*
 * Orders the world's graphics by depth and paints them through the camera. Add settles the sorting
 * group of a graphic once, and Draw works out every visible one's depth afresh, so moved nodes and
 * changed orders count at the next draw.
 */
#include "engine/graphics/WorldView.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SortingGroup.h"

namespace Engine {
namespace {

constexpr float Unsorted = std::numeric_limits<float>::lowest();

}  // namespace

WorldView::Depth WorldView::DepthOf(const Node& node) {
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        if (graphic->IsRunning()) return DepthOf(*graphic);
    }
    return {.Order = std::numeric_limits<int>::min()};
}

WorldView::Depth WorldView::DepthOf(const Graphic& graphic) {
    const int id = graphic.GetNode().Id();
    const SortingGroup* group = graphic._group;
    // Being the lowest float, Unsorted puts these behind groups of the same order that sort by y.
    if (!group) return {graphic.m_SortingOrder, Unsorted, id};
    const Node& node = group->GetNode();
    // The group's id comes before the graphic's own order, which keeps a group's graphics
    // together. A group at y -3 gets 3 and is in front of one at y 2, with -2.
    return {group->m_SortingOrder, group->m_SortByY ? -node.Position().y : Unsorted, node.Id(), graphic.m_SortingOrder,
            id};
}

void WorldView::Add(Graphic& graphic) {
    graphic._group = nullptr;
    for (const Node* node = &graphic.GetNode(); node; node = node->Parent()) {
        // No early exit: the last group found is the outermost.
        if (auto* group = node->Get<SortingGroup>()) graphic._group = group;
    }
    _graphics.Add(graphic, graphic._worldSlot);
}

void WorldView::Draw(const Camera& camera, Painter& painter) {
    _sorted.clear();
    _graphics.ForEach([this](Graphic& graphic) {
        if (graphic.m_Color.a > 0) _sorted.push_back({DepthOf(graphic), &graphic});
    });
    std::sort(_sorted.begin(), _sorted.end(), [](const Item& left, const Item& right) {
        const auto comparison = left.Place <=> right.Place;
        // Graphics on one node can tie, and std::sort keeps no order among equals.
        return comparison != 0 ? comparison < 0 : left.Drawn->_worldSlot.Index < right.Drawn->_worldSlot.Index;
    });

    const Affine worldToClip = camera.WorldToClip();
    for (const Item& item : _sorted) {
        Affine pixelsToClip = worldToClip * item.Drawn->GetNode().LocalToWorld();
        // Graphics draw in pixels; the origin is already in world units and stays.
        pixelsToClip.X /= PixelsPerUnit;
        pixelsToClip.Y /= PixelsPerUnit;
        painter.Place(pixelsToClip);
        item.Drawn->Draw(painter);
    }
}

}  // namespace Engine
