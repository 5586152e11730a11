#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/TextLayout.h"

namespace Engine {

class Painter;

struct TextStyle {
    /// In screen pixels.
    float FontSize = 16;
    Color TextColor = Colors::White;
};

/// Text for developers that lies over everything and lasts one frame.
class Overlay {
public:
    struct Line {
        Rect Area;
        std::string Text;
        TextStyle Style;
    };

    /// Writes from the top left of an area, given in screen pixels; call it from a frame hook.
    void DrawLabel(const Rect& area, std::string text, const TextStyle& style) {
        _lines.push_back({area, std::move(text), style});
    }
    const std::vector<Line>& Lines() const { return _lines; }

private:
    friend class Runtime;

    void Draw(Painter& painter);

    std::vector<Line> _lines;
    TextLayout _layout;
};

Overlay& GetOverlay();

}  // namespace Engine
