#pragma once

#include <functional>
#include <vector>

#include "engine/ui/RectNode.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// The root of a screen's widgets, on a `RectNode` that it stretches over the screen. Canvases lie over the world.
class Canvas : public Component {
public:
    /// Visits a rectangle with its place on the canvas and what it has inherited, its own widgets' say included.
    /// Returns whether to go on to its children.
    using Visitor = std::function<bool(RectNode&, const Affine& localToCanvas, const Inherited&)>;

    /// First, so that every widget on it is created with its size.
    static constexpr int ExecutionOrder = -10000;

    /// Higher is in front.
    int m_SortingOrder = 0;
    /// The canvas is scaled so that this much always fits; on other shapes of screen it is wider or taller.
    Vec2 m_ReferenceResolution{1080, 1920};

    /// The running canvases, back to front.
    static const std::vector<Canvas*>& All();

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    Vec2 ScreenToCanvas(Vec2 screenPosition) const;
    Vec2 CanvasToScreen(Vec2 point) const;
    /// The part of the canvas that no notch covers.
    Rect SafeArea() const;

    void Layout(bool includeInactive = false);
    /// Visits the active rectangles, back to front.
    void Visit(const Visitor& visitor) const;
    void Draw(Painter& painter) const;

private:
    void OnRunningChanged(bool running) override;
    static void Visit(RectNode& rect, const Affine& parentToCanvas, Inherited state, const Visitor& visitor);
};

}  // namespace Engine
