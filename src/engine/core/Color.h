/*
 * Keeps colours as four floats for arithmetic and as four bytes for a compact form. Parsed text
 * becomes floats by way of Hex, and ToHex goes back through Color32, which rounds. The float
 * operators treat alpha like the other parts and do not clamp, so a result may leave 0 to 1 until
 * ToByte brings it back into range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Moves the wanted byte to the bottom and masks it: 0xFF8000 gives 1, about 0.502 and 0.
        const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {part(16), part(8), part(0), alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, so a colour that went through bytes may differ from its source.
    bool operator==(const Color&) const = default;
};

/// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// A share of 255, clamped and rounded.
    static constexpr std::uint8_t ToByte(float share) {
        // NaN fails the first comparison and gives 0. The cast cuts off the fraction, so the half
        // makes it round: 0.5 gives 127.5 + 0.5 = 128.
        return share > 0 ? static_cast<std::uint8_t>((share < 1 ? share : 1) * 255 + 0.5f) : 0;
    }
    static constexpr Color32 From(Color color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    bool operator==(const Color32&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Yellow{1, 235 / 255.f, 4 / 255.f, 1};
}  // namespace Colors

}  // namespace Engine
