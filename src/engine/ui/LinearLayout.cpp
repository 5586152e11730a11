/*
 * Lines children up in a row or column. Measure can set the layout's own SizeDelta to the length
 * of the line; Arrange then shares out the room and hands each child its area through Place, which
 * the child uses when it is arranged in turn. Both rest on FixedLength and skip inactive children.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

namespace Engine {
namespace {

/// Visits the children that stand in the line, each with its flexible width.
template <class Visitor>
void ForEachInLine(const Node& parent, Axis axis, Visitor visit) {
    for (Node* child : parent.Children()) {
        if (!child->IsActive() || !child->AsRect()) continue;
        const auto* element = axis == Axis::Horizontal ? child->Get<LayoutElement>() : nullptr;
        visit(*child->AsRect(), element ? element->m_FlexibleWidth : 0);
    }
}

int IndexOf(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

}  // namespace

float LinearLayout::FixedLength() const {
    float length = 0;
    float gap = 0;
    ForEachInLine(GetNode(), m_Axis, [&](const RectNode& child, float flexible) {
        // The exchange gives 0 for the first child and the spacing for each later one, so gaps
        // fall only between children.
        length += std::exchange(gap, m_Spacing) + (flexible > 0 ? 0 : child.SizeDelta[IndexOf(m_Axis)]);
    });
    return length + (m_Axis == Axis::Horizontal ? m_Padding.Left + m_Padding.Right : m_Padding.Top + m_Padding.Bottom);
}

void LinearLayout::Measure() {
    if (m_FitsContent) GetRect().SizeDelta[IndexOf(m_Axis)] = FixedLength();
}

void LinearLayout::Arrange() {
    const int along = IndexOf(m_Axis);
    const int across = 1 - along;
    const Rect bounds = GetRect().LocalBounds();
    const Rect area{bounds.Min + Vec2(m_Padding.Left, m_Padding.Bottom),
                    bounds.Max - Vec2(m_Padding.Right, m_Padding.Top)};

    float totalFlexible = 0;
    ForEachInLine(GetNode(), m_Axis, [&](const RectNode&, float flexible) { totalFlexible += flexible; });
    const float room = bounds.Size()[along] - FixedLength();

    // Rows fill from the left, columns from the top.
    const bool isRow = m_Axis == Axis::Horizontal;
    // Without flexible children the line is centred: two of 100 with a gap of 20 in 500 leave 280,
    // so it starts at 140. Negative room makes it stick out equally at both ends.
    float offset = totalFlexible > 0 ? 0 : room / 2;
    ForEachInLine(GetNode(), m_Axis, [&](RectNode& child, float flexible) {
        Vec2 size = child.SizeDelta;
        // Room of 300 with shares of 1 and 2 gives widths of 100 and 200; the child's own width is
        // ignored.
        if (flexible > 0) size[along] = std::max(room, 0.f) * flexible / totalFlexible;
        // Anchors at 0 and 1 add the full area, so a SizeDelta of -20 leaves 10 free on either
        // side.
        size[across] += area.Size()[across] * (child.AnchorMax - child.AnchorMin)[across];

        Vec2 corner;
        corner[along] = isRow ? area.Min.x + offset : area.Max.y - offset - size.y;
        corner[across] = area.Min[across] + (area.Size() - size)[across] / 2;
        child.Place({corner, corner + glm::max(size, Vec2(0))});
        offset += size[along] + m_Spacing;
    });
}

}  // namespace Engine
