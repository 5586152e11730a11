/*
 * Lays out a label's text and paints it as outline, shadow and letters, in that order. Measure and
 * Paint share one cached layout, which is rebuilt only when the text or a setting differs.
 */
#include "engine/graphics/Label.h"

#include <algorithm>

#include "engine/assets/AssetPack.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/RectNode.h"

namespace Engine {

void Label::Measure() {
    if (m_Overflow == Overflow::FitRect) GetRect().SizeDelta.x = Layout().Size.x;
}

void Label::Paint(Painter& painter) {
    if (m_Text.empty()) return;
    const TextLayout& layout = Layout();
    const RectNode* rect = GetNode().AsRect();
    const Rect area = rect ? rect->LocalBounds() : Rect{};

    // Clamped first, since a negative count would become a huge unsigned one and show everything.
    Painter::TextPass pass{.LetterCount = static_cast<std::size_t>(std::max(m_VisibleCharacters, 0))};
    if (rect && m_Overflow == Overflow::Shrink && layout.Size.x > area.Size().x) {
        // Text 400 wide in an area of 300 is drawn at 0.75.
        pass.Scale = area.Size().x / layout.Size.x;
    }
    const float align = ShareOf(m_Align);
    // With y upwards, centred text starts half its width left of the area's middle and half its
    // height above it.
    pass.TopLeft = area.At({align, 0.5f}) + layout.Size * Vec2(-align, 0.5f) * pass.Scale;

    // Every outline goes down before any letter, so that none covers its neighbour.
    Painter::TextPass outline = pass;
    outline.Grow = m_OutlineWidth;
    outline.Ink = m_OutlineColor;
    if (m_OutlineWidth > 0) painter.DrawText(layout, outline);
    // The shadow is the outline pass again, only lower.
    outline.TopLeft.y -= m_ShadowDrop * m_FontSize * pass.Scale;
    if (m_ShadowDrop > 0) painter.DrawText(layout, outline);
    painter.DrawText(layout, pass);
}

const TextLayout& Label::Layout() {
    const RectNode* rect = GetNode().AsRect();
    const float wrapWidth = rect && m_Overflow == Overflow::Wrap ? rect->Size().x : 0;
    const TextLayout::Settings settings{m_FontSize, m_LineSpacing, wrapWidth, m_Align};
    if (m_Text != _laidOutText || settings != _laidOutSettings) {
        _laidOutText = m_Text;
        _laidOutSettings = settings;
        _layout.Set(GetAssets().GetFont(), m_Text, settings);
    }
    return _layout;
}

}  // namespace Engine
