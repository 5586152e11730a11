/*
 * Holds the shared look of the game's interface as compile-time constants: colours, pairs of
 * button pictures, and text styles built from those colours. Scene builders read them directly or
 * derive a variant of a style with its two copying methods.
 */
#pragma once

#include <string_view>

#include "game/foundation/Prelude.h"

namespace Telvaro::Theme {

inline constexpr Color Outline = Color::Hex(0x2b1b33);
inline constexpr Color Midnight = Color::Hex(0x231a40);
inline constexpr Color PlumShade = Color::Hex(0x2f2454);
inline constexpr Color Plum = Color::Hex(0x47377a);
inline constexpr Color PlumLight = Color::Hex(0x6b56a3);
inline constexpr Color Lavender = Color::Hex(0xd8ccf5);
inline constexpr Color Parchment = Color::Hex(0xfbe9c6);
inline constexpr Color Gold = Color::Hex(0xffbe2e);
inline constexpr Color GoldLight = Color::Hex(0xffe680);
inline constexpr Color Green = Color::Hex(0x5fcb45);
inline constexpr Color GreenLight = Color::Hex(0xa5ef72);
inline constexpr Color Blue = Color::Hex(0x3fa0f0);
inline constexpr Color BlueLight = Color::Hex(0x9ad8ff);
inline constexpr Color Violet = Color::Hex(0xae5ce8);
inline constexpr Color Red = Color::Hex(0xee4458);
inline constexpr Color Orange = Color::Hex(0xff8a30);
inline constexpr Color Teal = Color::Hex(0x35cdb4);
inline constexpr Color Steel = Color::Hex(0xb9c6d8);
inline constexpr Color Stone = Color::Hex(0xaaa5bd);

/// The pictures of one colour of button.
struct Look {
    // These views own no text. The looks below are built from literals, which last for the whole
    // run; a look made from a temporary string would dangle.
    std::string_view Box;
    std::string_view Round;
};

inline constexpr Look Confirm{"ui/button_green", "ui/round_green"};
inline constexpr Look Spend{"ui/button_gold", "ui/round_gold"};
inline constexpr Look Neutral{"ui/button_blue", "ui/round_blue"};
inline constexpr Look Danger{"ui/button_red", "ui/round_red"};
inline constexpr Look Premium{"ui/button_violet", "ui/round_violet"};
inline constexpr Look Muted{"ui/button_grey", "ui/round_grey"};

/// How a kind of text is set; the outline and its drop are in font sizes.
struct TextStyle {
    float Size = 44;
    Color Tint = Colors::White;
    // A share of the font size, so the outline grows with the text: 0.13 at size 44 is 5.72.
    float OutlineWidth = 0.13f;
    float ShadowDrop = 0.07f;

    // Returns a changed copy. The values are positional, so they must follow the order of the
    // fields. `Title.Sized(38)` keeps the share of 0.11, and its outline drops from 8.36 to 4.18.
    constexpr TextStyle Sized(float size) const { return {size, Tint, OutlineWidth, ShadowDrop}; }
    constexpr TextStyle Tinted(Color tint) const { return {Size, tint, OutlineWidth, ShadowDrop}; }
};

// Fields left out keep their defaults, so the shadow still drops by 0.07 of 120, or 8.4.
inline constexpr TextStyle Display{.Size = 120, .Tint = GoldLight, .OutlineWidth = 0.1f};
inline constexpr TextStyle Title{.Size = 76, .OutlineWidth = 0.11f};
inline constexpr TextStyle Heading{.Size = 56};
inline constexpr TextStyle Body{.Size = 44};
inline constexpr TextStyle Caption{.Size = 34, .OutlineWidth = 0.15f};
/// Without an outline: `Note` is for plum panels, `Ink` for parchment and speech bubbles.
inline constexpr TextStyle Note{.Size = 38, .Tint = Lavender, .OutlineWidth = 0, .ShadowDrop = 0};
// The drop is set to 0 as well, since its default is 0.07.
inline constexpr TextStyle Ink{.Size = 42, .Tint = Plum, .OutlineWidth = 0, .ShadowDrop = 0};

}  // namespace Telvaro::Theme
