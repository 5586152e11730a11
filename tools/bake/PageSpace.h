#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Bake {

/// The room that is left on a page, as every largest empty rectangle. These overlap, so no gap is ever given up.
class PageSpace {
public:
    explicit PageSpace(Engine::Vec2 size) : _free{{{}, size}} {}

    /// Takes the corner of the gap that fits most tightly; nothing if none is large enough.
    std::optional<Engine::Vec2> Take(Engine::Vec2 size);

private:
    void Remove(const Engine::Rect& taken);

    std::vector<Engine::Rect> _free;
};

}  // namespace Bake
