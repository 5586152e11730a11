#pragma once

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/graphics/Graphic.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer : public Graphic {
public:
    /// Without one, nothing shows.
    const Sprite* m_Sprite = nullptr;
    /// In world units. The sprite is stretched to it, in nine slices if it has borders.
    std::optional<Vec2> m_Size;
    /// Repeats the sprite to fill `m_Size` instead.
    bool m_Tiled = false;
    /// The direction in which "_Progress" fills it: from the left or from the bottom.
    Axis m_FillAxis = Axis::Horizontal;

private:
    void Paint(Painter& painter) override;
};

}  // namespace Engine
