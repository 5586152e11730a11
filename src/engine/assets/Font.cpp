/*
 * Looks up glyphs and the kerning between two characters, with a fallback where the font has no
 * entry.
 */
#include "engine/assets/Font.h"

namespace Engine {

const Glyph* Font::Find(char32_t character) const {
    auto found = Glyphs.find(character);
    if (found == Glyphs.end()) found = Glyphs.find(U'?');
    return found == Glyphs.end() ? nullptr : &found->second;
}

float Font::GetKerning(char32_t left, char32_t right) const {
    const auto found = Kerning.find(PairKey(left, right));
    // A pair without an entry needs no adjustment.
    return found == Kerning.end() ? 0 : found->second;
}

}  // namespace Engine
