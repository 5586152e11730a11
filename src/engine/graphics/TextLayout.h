#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/core/Color.h"

namespace Engine {

enum class TextAlign { Left, Centre, Right };

/// Where along its width a text is held: 0 on the left, 1 on the right.
constexpr float ShareOf(TextAlign align) {
    return static_cast<float>(align) / 2;
}

/// Rich text set in lines. `<color=#RRGGBB[AA]>` and `<size=N>` hold until their closing tag or the end; anything else
/// in angle brackets is plain text.
struct TextLayout {
    struct Settings {
        float FontSize = 40;
        /// From baseline to baseline, in font sizes.
        float LineSpacing = 1.15f;
        /// Lines break between words to stay within this; 0 for no limit.
        float WrapWidth = 0;
        TextAlign Align = TextAlign::Centre;

        bool operator==(const Settings&) const = default;
    };

    /// One character of the text, blanks and line breaks included and tags left out.
    struct Letter {
        const Glyph* Shape = nullptr;
        /// From the top left of the block, with y up.
        Vec2 Pen;
        float FontSize = 0;
        std::optional<Color> Tint;
    };

    std::vector<Letter> Letters;
    /// The widest line, and from the top of the first line's capitals to the last baseline.
    Vec2 Size;

    void Set(const Font& font, std::string_view text, const Settings& settings);
};

}  // namespace Engine
