/*
 * Keeps the running canvases in drawing order, and lays out, converts for and walks the tree of
 * each. Layout sizes the root from the screen, measures the tree and then arranges it from the
 * root down. Draw goes through Visit, which hands transforms and inherited state down and reaches
 * parents before children, so later rectangles lie in front.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/graphics/Painter.h"

namespace Engine {
namespace {

std::vector<Canvas*> runningCanvases;

}  // namespace

// Sorting orders can change at any time, so the order is checked on each call, and node ids settle
// ties. The result is the live list: no canvas may start or stop while a caller loops over it.
const std::vector<Canvas*>& Canvas::All() {
    const auto isBehind = [](const Canvas* left, const Canvas* right) {
        return std::tuple(left->m_SortingOrder, left->GetNode().Id()) <
               std::tuple(right->m_SortingOrder, right->GetNode().Id());
    };
    if (!std::is_sorted(runningCanvases.begin(), runningCanvases.end(), isBehind)) {
        std::sort(runningCanvases.begin(), runningCanvases.end(), isBehind);
    }
    return runningCanvases;
}

float Canvas::ScaleFactor() const {
    // The smaller ratio lets the whole reference fit: a 1080 by 2400 screen gives min(1, 1.25) = 1
    // for 1080 by 1920, and a canvas 2400 units tall.
    const Vec2 fit = GetScreen().Size() / m_ReferenceResolution;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPosition) const {
    return (screenPosition - GetScreen().Size() / 2.f) * Vec2(1, -1) / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    return point * Vec2(1, -1) * ScaleFactor() + GetScreen().Size() / 2.f;
}

Rect Canvas::SafeArea() const {
    const Vec2 screen = GetScreen().Size();
    const Insets& unsafe = GetScreen().Unsafe;
    return {ScreenToCanvas({unsafe.Left, screen.y - unsafe.Bottom}),
            ScreenToCanvas({screen.x - unsafe.Right, unsafe.Top})};
}

void Canvas::Layout(bool includeInactive) {
    const RectNode::LayoutPass pass{SafeArea(), includeInactive};
    RectNode& root = GetRect();
    root._size = GetScreen().Size() / ScaleFactor();
    root.Measure(pass);
    root.ArrangeContent(pass);
}

void Canvas::Visit(const Visitor& visitor) const {
    Visit(GetRect(), {}, {}, visitor);
}

// The state comes by value, so what a widget changes reaches its own subtree but not its siblings.
void Canvas::Visit(RectNode& rect, const Affine& parentToCanvas, Inherited state, const Visitor& visitor) {
    const Affine localToCanvas = parentToCanvas * rect.LocalToParent();
    for (const Widget* widget : rect.Widgets()) {
        if (widget->IsEnabled()) widget->HandDown(state);
    }
    if (!visitor(rect, localToCanvas, state)) return;
    for (Node* child : rect.Children()) {
        if (child->IsActive() && child->AsRect()) Visit(*child->AsRect(), localToCanvas, state, visitor);
    }
}

void Canvas::Draw(Painter& painter) const {
    // Clip space is 2 across, so at scale 1 on a 1080 wide screen x = 540 lands on 1.
    const Vec2 unit = 2 * ScaleFactor() / GetScreen().Size();
    const Affine canvasToClip{{unit.x, 0, 0}, {0, unit.y, 0}, {}, {0, 0, 1}};

    const auto draw = [&](RectNode& rect, const Affine& localToCanvas, const Inherited& state) {
        if (state.Tint.a <= 0 || (state.Clip && state.Clip->IsEmpty())) return false;
        std::optional<Rect> scissor;
        // Canvas y points up, so the top left corner is the one with the smallest screen
        // coordinates.
        if (state.Clip) scissor = {CanvasToScreen(state.Clip->At({0, 1})), CanvasToScreen(state.Clip->At({1, 0}))};
        painter.Place(canvasToClip * localToCanvas, state.Tint, scissor);
        for (Widget* widget : rect.Widgets()) {
            if (widget->IsEnabled()) widget->Draw(painter);
        }
        return true;
    };
    Visit(std::cref(draw));
}

void Canvas::OnRunningChanged(bool running) {
    if (running) {
        runningCanvases.push_back(this);
        // Inactive rectangles are included so that they have a size before they are first shown.
        Layout(true);
    } else {
        std::erase(runningCanvases, this);
    }
}

}  // namespace Engine
