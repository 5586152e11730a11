/*
 * Lays out the input as text at wrap widths 0 and 200 and aborts unless the letters stay within
 * its byte count at finite places.
 */
#include <cmath>

#include "engine/assets/AssetPack.h"
#include "engine/graphics/TextLayout.h"
#include "fuzz/Fuzzer.h"
#include "host/native/InstalledPack.h"

using namespace Engine;

void Fuzz(std::string_view input) {
    for (const float width : {0.f, 200.f}) {
        TextLayout layout;
        layout.Set(InstalledPackOrExit().GetFont(), input, {.WrapWidth = width});
        // The sum of two numbers is finite only if both are.
        Require(layout.Letters.size() <= input.size() && std::isfinite(layout.Size.x + layout.Size.y));
        for (const TextLayout::Letter& letter : layout.Letters) Require(std::isfinite(letter.Pen.x + letter.Pen.y));
    }
}
