#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/ui/RectNode.h"

namespace Engine {

/// Lines its active children up, left to right or top to bottom, each at its own `SizeDelta` and centred in the room
/// that is left. A child whose anchors lie apart across the line is stretched across it.
class LinearLayout : public Widget {
public:
    Axis m_Axis = Axis::Horizontal;
    float m_Spacing = 0;
    Insets m_Padding;
    /// Makes its own rectangle as long as the line.
    bool m_FitsContent = false;

private:
    void Measure() override;
    void Arrange() override;
    /// Of the children, the gaps and the padding, with flexible children counting for nothing.
    float FixedLength() const;
};

/// Gives a child of a `LinearLayout` a say in its place.
class LayoutElement : public Component {
public:
    /// Above 0: in a row, its share of the width that the other children leave.
    float m_FlexibleWidth = 0;
};

}  // namespace Engine
