#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

class Widget;

/// A node of a canvas: a rectangle that hangs from anchors in its parent's. Its `LocalPosition` is its anchored
/// position, and its world is the canvas: reference pixels from the middle of the screen, with y up.
class RectNode : public Node {
public:
    /// Shares of the parent's rectangle from its bottom left. Anchors that lie apart stretch the rectangle.
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    /// The point of the rectangle that is placed, and about which it scales and turns.
    Vec2 Pivot{0.5f, 0.5f};
    /// Added to the size that the anchors span.
    Vec2 SizeDelta{100, 100};
    /// Anchors to the part of the screen that no notch covers, in place of a parent that fills the screen.
    bool FitsSafeArea = false;
    /// Keeps touches from what lies behind, even without a `PointerHandler`.
    bool BlocksInput = false;

    using Node::Node;
    RectNode* AsRect() override { return this; }

    void SetAnchoredPosition(Vec2 position) { LocalPosition = {position, 0}; }
    /// Makes it fill its parent.
    RectNode& Stretch(Insets margin = {});

    /// As of the last layout, which runs once a scene is built and at the end of each frame.
    Vec2 Size() const { return _size; }
    Rect LocalBounds() const { return {-_size * Pivot, _size * (1.f - Pivot)}; }
    /// Lays out its canvas now.
    void RebuildLayout();
    /// For layout widgets: gives the rectangle this area of its parent, whatever its anchors say, for this layout.
    /// Its anchored position still shifts it from there.
    void Place(const Rect& area) { _placement = area; }

private:
    friend class Canvas;

    struct LayoutPass {
        Rect SafeArea;
        bool IncludesInactive = false;

        RectNode* Takes(Node* node) const { return IncludesInactive || node->IsActive() ? node->AsRect() : nullptr; }
    };

    const std::vector<Widget*>& Widgets();
    void Measure(const LayoutPass& pass);
    void Arrange(const Rect& parentArea, const LayoutPass& pass);
    void ArrangeContent(const LayoutPass& pass);
    void OnComponentsChanged() override { _widgetsKnown = false; }

    Vec2 _size;
    std::optional<Rect> _placement;
    std::vector<Widget*> _widgets;
    bool _widgetsKnown = false;
};

}  // namespace Engine
