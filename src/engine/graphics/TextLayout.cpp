/*
 * Turns marked-up UTF-8 text into placed letters in one pass. Set strips tags, decodes characters
 * and moves a pen along the current line; each finished line goes to LineStack, which sets its
 * height and shifts it for its alignment. The widest line is known only at the end, so a last step
 * moves all letters to count from the block's left edge.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Engine {
namespace {

constexpr char32_t Unreadable = 0xfffd;
constexpr float LargestFontSize = 1000;

/// Takes one UTF-8 character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A stray following byte or an impossible lead costs just this one byte, so reading goes on
    // behind it.
    if (lead < 0xc0 || lead >= 0xf8) return Unreadable;

    const int following = lead < 0xe0 ? 1 : (lead < 0xf0 ? 2 : 3);
    // Keeps the lead's payload bits: 5, 4 or 3 of them. For the bytes C3 A9 this is 3, and 3 << 6
    // | 0x29 gives E9.
    char32_t character = lead & (0x3fu >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Unreadable;
        character = character << 6 | (text.front() & 0x3fu);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<float> ParseFontSize(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    float size = 0;
    // 0 until the point is met, then the worth of the last digit: "12.5" gives 12 + 5 * 0.1.
    float place = 0;
    for (const char digit : text) {
        if (digit == '.') {
            if (place > 0) return std::nullopt;
            place = 1;
        } else if (place > 0) {
            size += static_cast<float>(digit - '0') * (place /= 10);
        } else {
            // Capped at every digit, so that a long number cannot grow out of range.
            size = std::min(size * 10 + static_cast<float>(digit - '0'), LargestFontSize);
        }
    }
    return size;
}

/// The tags that are open at some point of a text.
struct Markup {
    std::vector<Color> Tints;
    std::vector<float> Sizes;

    /// Takes a tag off the front of the text, if one stands there.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // A tag that neither call accepts is left in the text, and its "<" is then set as a plain
        // letter.
        if (!Follow(tag, "color", Tints, Color::Parse) && !Follow(tag, "size", Sizes, ParseFontSize)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    template <class Value, class Parser>
    static bool Follow(std::string_view tag, std::string_view name, std::vector<Value>& open, Parser parse) {
        if (tag.starts_with('/') && tag.substr(1) == name) {
            // A closing tag with nothing open is still taken out of the text.
            if (!open.empty()) open.pop_back();
            return true;
        }
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
        const std::optional<Value> value = parse(tag.substr(name.size() + 1));
        if (value) open.push_back(*value);
        return value.has_value();
    }
};

/// Moves the letters of each finished line into place under the lines before it.
struct LineStack {
    const Font& Face;
    const TextLayout::Settings& Settings;
    Vec2 Size;

    void Add(std::span<TextLayout::Letter> line) {
        float width = 0;
        // Only the last line can be empty, for an empty text or after a final line break; it still
        // gets a height.
        float fontSize = line.empty() ? Settings.FontSize : 0;
        for (const TextLayout::Letter& letter : line) {
            fontSize = std::max(fontSize, letter.FontSize);
            // Measured to the last letter with a visible shape, so blanks at the end do not push
            // an aligned line aside.
            if (letter.Shape && !letter.Shape->Bounds.IsEmpty()) {
                width = letter.Pen.x + letter.Shape->Advance * letter.FontSize;
            }
        }
        Size.x = std::max(Size.x, width);
        Size.y += fontSize * (Size.y == 0 ? Face.CapHeight : Settings.LineSpacing);
        for (TextLayout::Letter& letter : line) letter.Pen = {letter.Pen.x - width * ShareOf(Settings.Align), -Size.y};
    }
};

}  // namespace

void TextLayout::Set(const Font& font, std::string_view text, const Settings& settings) {
    Letters.clear();
    Markup markup;
    LineStack lines{font, settings};
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float pen = 0;
    char32_t previous = 0;

    // Ends the line before letter `end` and slides the letters from there on back to 0. If a word
    // that began at 80 has taken the pen to 110, it starts the next line and the pen goes to 30.
    const auto breakLineAt = [&](std::size_t end) {
        lines.Add(std::span(Letters).subspan(lineStart, end - lineStart));
        const float shift = end < Letters.size() ? Letters[end].Pen.x : pen;
        for (Letter& letter : std::span(Letters).subspan(end)) letter.Pen.x -= shift;
        pen -= shift;
        lineStart = wordStart = end;
    };

    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        const char32_t character = TakeCharacter(text);
        const float size = markup.Sizes.empty() ? settings.FontSize : markup.Sizes.back();
        const Glyph* shape = character == '\n' ? nullptr : font.Find(character);

        pen += font.GetKerning(std::exchange(previous, character), character) * size;
        Letters.push_back({shape, {pen, 0}, size});
        if (!markup.Tints.empty()) Letters.back().Tint = markup.Tints.back();
        if (shape) pen += shape->Advance * size;

        if (character == '\n') {
            breakLineAt(Letters.size());
        } else if (character == ' ') {
            // The blank belongs to the line before the break.
            wordStart = Letters.size();
        } else if (settings.WrapWidth > 0 && pen > settings.WrapWidth && wordStart > lineStart) {
            breakLineAt(wordStart);
        }
    }
    breakLineAt(Letters.size());

    Size = lines.Size;
    for (Letter& letter : Letters) letter.Pen.x += Size.x * ShareOf(settings.Align);
}

}  // namespace Engine
