/*
 * Lays out a tree of rectangles in two passes. Measure goes from the leaves up and lets widgets
 * settle sizes; Arrange goes from the root down and turns anchors, or an area given by Place, into
 * a size and an anchor point. Both find widgets through a list that is rebuilt after components
 * change.
 */
#include "engine/ui/RectNode.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace Engine {

RectNode& RectNode::Stretch(Insets margin) {
    const Vec2 low{margin.Left, margin.Bottom};
    const Vec2 high{margin.Right, margin.Top};
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    SizeDelta = -(low + high);
    // Margins of 10 left and 30 right with a central pivot give a SizeDelta of -40 and a shift of
    // 5 - 15 = -10: in a parent 200 wide, it spans 10 to 170.
    SetAnchoredPosition(low * (1.f - Pivot) - high * Pivot);
    return *this;
}

void RectNode::RebuildLayout() {
    // A change of size moves the neighbours and ancestors too, and a whole canvas is cheap.
    if (auto* canvas = GetInParent<Canvas>()) canvas->Layout(!IsActiveInHierarchy());
}

const std::vector<Widget*>& RectNode::Widgets() {
    if (!std::exchange(_widgetsKnown, true)) {
        _widgets.clear();
        for (Component* component : Components()) {
            if (auto* widget = dynamic_cast<Widget*>(component)) _widgets.push_back(widget);
        }
    }
    return _widgets;
}

void RectNode::Measure(const LayoutPass& pass) {
    // Children come first, because a widget's Measure may read the sizes that theirs have set.
    for (Node* child : Children()) {
        if (RectNode* rect = pass.Takes(child)) rect->Measure(pass);
    }
    for (Widget* widget : Widgets()) {
        if (widget->IsEnabled()) widget->Measure();
    }
}

void RectNode::Arrange(const Rect& parentArea, const LayoutPass& pass) {
    if (_placement) {
        _size = _placement->Size();
        _anchor = {_placement->At(Pivot), 0};
        // A placement serves one layout; unless it is placed again, the anchors decide next time.
        _placement.reset();
    } else {
        const Rect& area = FitsSafeArea ? pass.SafeArea : parentArea;
        const Rect anchors{area.At(AnchorMin), area.At(AnchorMax)};
        _size = glm::max(anchors.Size() + SizeDelta, Vec2(0));
        _anchor = {anchors.At(Pivot), 0};
    }
    ArrangeContent(pass);
}

void RectNode::ArrangeContent(const LayoutPass& pass) {
    // Widgets go before the children, so that areas given through Place are there when the
    // children are arranged.
    for (Widget* widget : Widgets()) {
        if (widget->IsEnabled()) widget->Arrange();
    }
    const Rect area = LocalBounds();
    for (Node* child : Children()) {
        if (RectNode* rect = pass.Takes(child)) rect->Arrange(area, pass);
    }
}

}  // namespace Engine
