#pragma once

#include "engine/ui/RectNode.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Cuts everything on and below its node off at the edges of its rectangle, for the eye and the finger alike.
class RectClip : public Widget {
private:
    void HandDown(Inherited& state) const override {
        const Rect own = GetNode().LocalToWorld().Bounds(GetRect().LocalBounds());
        state.Clip = state.Clip ? state.Clip->Intersection(own) : own;
    }
};

}  // namespace Engine
