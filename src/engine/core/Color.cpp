/*
 * Converts colours from and to hex text.
 */
#include "engine/core/Color.h"

#include <charconv>

#include <fmt/core.h>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    const char* const end = text.data() + text.size();
    std::uint32_t digits = 0;
    // Stopping before the end means a character was no hex digit; eight digits just fit in 32
    // bits.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and 0x80, an alpha of 128 / 255, about 0.502.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255);
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Engine
