/*
 * Draws a sprite at its own or a given size, tiled or partly filled.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"

namespace Engine {

void SpriteRenderer::Paint(Painter& painter) {
    if (!m_Sprite) return;
    const Vec2 size = m_Size ? *m_Size * PixelsPerUnit : m_Sprite->Size;
    // The pivot keeps its share of the size: at (25, 25) in a 100 by 50 sprite drawn 200 by 200,
    // the corner is (-50, -100).
    const Vec2 corner = -m_Sprite->Pivot / m_Sprite->Size * size;
    const Rect area{corner, corner + size};
    if (m_Tiled) return painter.DrawTiled(*m_Sprite, area);

    constexpr FloatProperty Progress{"_Progress"};
    painter.DrawSprite(*m_Sprite, area, m_Properties[Progress], m_FillAxis);
}

}  // namespace Engine
