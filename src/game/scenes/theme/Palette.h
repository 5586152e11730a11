#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Telvaro::Theme {

inline constexpr Engine::Color Outline = Engine::Color::Hex(0x2b1b33);
inline constexpr Engine::Color Midnight = Engine::Color::Hex(0x231a40);
inline constexpr Engine::Color PlumShade = Engine::Color::Hex(0x2f2454);
inline constexpr Engine::Color Plum = Engine::Color::Hex(0x47377a);
inline constexpr Engine::Color PlumLight = Engine::Color::Hex(0x6b56a3);
inline constexpr Engine::Color Lavender = Engine::Color::Hex(0xd8ccf5);
inline constexpr Engine::Color Parchment = Engine::Color::Hex(0xfbe9c6);
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xffbe2e);
inline constexpr Engine::Color GoldLight = Engine::Color::Hex(0xffe680);
inline constexpr Engine::Color Green = Engine::Color::Hex(0x5fcb45);
inline constexpr Engine::Color GreenLight = Engine::Color::Hex(0xa5ef72);
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x3fa0f0);
inline constexpr Engine::Color BlueLight = Engine::Color::Hex(0x9ad8ff);
inline constexpr Engine::Color Violet = Engine::Color::Hex(0xae5ce8);
inline constexpr Engine::Color Red = Engine::Color::Hex(0xee4458);
inline constexpr Engine::Color Orange = Engine::Color::Hex(0xff8a30);
inline constexpr Engine::Color Teal = Engine::Color::Hex(0x35cdb4);
inline constexpr Engine::Color Steel = Engine::Color::Hex(0xb9c6d8);
inline constexpr Engine::Color Stone = Engine::Color::Hex(0xaaa5bd);

/// The pictures of one colour of button.
struct Look {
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
    Engine::Color Tint = Engine::Colors::White;
    float OutlineWidth = 0.13f;
    float ShadowDrop = 0.07f;

    constexpr TextStyle Sized(float size) const { return {size, Tint, OutlineWidth, ShadowDrop}; }
    constexpr TextStyle Tinted(Engine::Color tint) const { return {Size, tint, OutlineWidth, ShadowDrop}; }
};

inline constexpr TextStyle Display{.Size = 120, .Tint = GoldLight, .OutlineWidth = 0.1f};
inline constexpr TextStyle Title{.Size = 76, .OutlineWidth = 0.11f};
inline constexpr TextStyle Heading{.Size = 56};
inline constexpr TextStyle Body{.Size = 44};
inline constexpr TextStyle Caption{.Size = 34, .OutlineWidth = 0.15f};
/// Without an outline: `Note` is for plum panels, `Ink` for parchment and speech bubbles.
inline constexpr TextStyle Note{.Size = 38, .Tint = Lavender, .OutlineWidth = 0, .ShadowDrop = 0};
inline constexpr TextStyle Ink{.Size = 42, .Tint = Plum, .OutlineWidth = 0, .ShadowDrop = 0};

}  // namespace Telvaro::Theme
