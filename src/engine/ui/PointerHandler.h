#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct PointerEvent {
    /// In screen pixels from the top left.
    Vec2 Position;
    /// On a release: the touch was cancelled or taken over by a scroll view, not lifted.
    bool Cancelled = false;
};

/// Mixed into a component to receive the touches on its node's rectangle or collider. A press captures the node: its
/// handlers get the drags and exactly one release, wherever the finger goes and even if the node is hidden meanwhile.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if the finger was lifted over the node.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// While any handler of a node says no, a press there is swallowed.
    virtual bool AcceptsPresses() const { return true; }

protected:
    ~PointerHandler() = default;
};

}  // namespace Engine
