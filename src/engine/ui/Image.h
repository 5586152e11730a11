#pragma once

#include "engine/assets/Sprite.h"
#include "engine/graphics/Graphic.h"
#include "engine/ui/RectNode.h"

namespace Engine {

/// Shows a sprite in its rectangle on the canvas.
class Image : public Graphic {
public:
    enum class Fit {
        /// In nine slices if the sprite has borders.
        Stretch,
        /// As large as fits inside, in its own proportions.
        Contain,
        /// Repeated at its own size.
        Tile,
    };

    /// Without one, nothing shows.
    const Sprite* m_Sprite = nullptr;
    Fit m_Fit = Fit::Stretch;
    /// The share that shows, from the left or from the bottom.
    float m_FillAmount = 1;
    Axis m_FillAxis = Axis::Horizontal;
    /// Scrolls a tiled image, in tiles.
    Vec2 m_TileOffset;
    /// Shows nothing, but marks its shape for the graphics after it that have a "_StencilComp".
    bool m_IsMask = false;

private:
    void Paint(Painter& painter) override;
};

}  // namespace Engine
