/*
 * Draws a sprite into its node's rectangle, stretched, fitted or tiled, after marking the stencil
 * if it is a mask.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/graphics/Painter.h"

namespace Engine {

void Image::Paint(Painter& painter) {
    if (!m_Sprite) return;
    if (m_IsMask) painter.MarkStencil();

    Rect area = GetRect().LocalBounds();
    if (m_Fit == Fit::Tile) return painter.DrawTiled(*m_Sprite, area, m_TileOffset);
    if (m_Fit == Fit::Contain) {
        // A 100 by 50 sprite in a 200 by 200 area scales by min(2, 4) = 2, to 200 by 100.
        const Vec2 fit = area.Size() / m_Sprite->Size;
        area = Rect::Around(area.Centre(), m_Sprite->Size * std::min(fit.x, fit.y));
    }
    constexpr FloatProperty Progress{"_Progress"};
    painter.DrawSprite(*m_Sprite, area, m_FillAmount * m_Properties[Progress], m_FillAxis);
}

}  // namespace Engine
