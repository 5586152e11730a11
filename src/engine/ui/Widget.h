#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// What a part of the canvas hands down to everything below it.
struct Inherited {
    Color Tint = Colors::White;
    bool Interactable = true;
    bool BlocksInput = true;
    /// In canvas units.
    std::optional<Rect> Clip;
};

/// A component that has a say in how its part of a canvas is laid out, drawn or touched.
class Widget : public Component {
protected:
    /// May size its rectangle to its content, which has been measured by now.
    virtual void Measure() {}
    /// May place its rectangle's children, now that the rectangle has its size.
    virtual void Arrange() {}
    virtual void HandDown(Inherited& /*state*/) const {}
    virtual void Draw(Painter& /*painter*/) {}

private:
    friend class Canvas;
    friend class RectNode;
};

}  // namespace Engine
