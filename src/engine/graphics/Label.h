#pragma once

#include <limits>
#include <string>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/TextLayout.h"

namespace Engine {

/// Outlined rich text: in the world, centred on or aligned to its node; on the canvas, within its rectangle.
class Label : public Graphic {
public:
    /// What happens to text that is wider than the label's rectangle.
    enum class Overflow { Wrap, Shrink, FitRect };

    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    std::string m_Text;
    /// In reference pixels, in the world too.
    float m_FontSize = 40;
    float m_LineSpacing = 1.15f;
    TextAlign m_Align = TextAlign::Centre;
    /// `FitRect` makes the rectangle as wide as the text, for use in rows.
    Overflow m_Overflow = Overflow::Shrink;
    /// In font sizes, up to about 0.17.
    float m_OutlineWidth = 0;
    /// How far the outline also hangs below the letters, in font sizes.
    float m_ShadowDrop = 0;
    Color m_OutlineColor = Colors::Black;
    /// Tags do not count. It outlasts a change of text.
    int m_VisibleCharacters = AllCharacters;

private:
    void Measure() override;
    void Paint(Painter& painter) override;
    const TextLayout& Layout();

    TextLayout _layout;
    std::string _laidOutText;
    TextLayout::Settings _laidOutSettings;
};

}  // namespace Engine
