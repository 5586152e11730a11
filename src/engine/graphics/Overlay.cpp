/*
 * Draws the queued lines as text in screen pixels, over a space that spans the whole screen.
 */
#include "engine/graphics/Overlay.h"

#include "engine/assets/AssetPack.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Painter.h"

namespace Engine {

void Overlay::Draw(Painter& painter) {
    const Vec2 pixel = 2.f / GetScreen().Size();
    // Clip space is 2 wide, with the origin put at the top left and y upwards, so positions down
    // the screen are negated below.
    painter.Place({{pixel.x, 0, 0}, {0, pixel.y, 0}, {}, {-1, 1, 1}});
    for (const Line& line : _lines) {
        if (!painter.Use(line.Style.TextColor, {}, false)) continue;
        _layout.Set(GetAssets().GetFont(), line.Text, {.FontSize = line.Style.FontSize, .Align = TextAlign::Left});
        painter.DrawText(_layout, {.TopLeft = line.Area.Min * Vec2(1, -1), .LetterCount = _layout.Letters.size()});
    }
}

}  // namespace Engine
