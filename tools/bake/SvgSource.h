#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/Files.h"
#include "engine/core/Math.h"

namespace Bake {

/// What the `data-` attributes of a drawing's root, or of one of its parts, ask for. As in SVG, y runs down.
struct SvgPart {
    /// Empty for the root.
    std::string Id;
    Engine::Vec2 Pivot;
    /// Without one, the part's ink is its frame.
    std::optional<Engine::Rect> Frame;
    Engine::Insets Border;
    float Scale = 1;
};

struct SvgOutline {
    SvgPart Root;
    /// In drawing order; none unless the file is a sheet.
    std::vector<SvgPart> Parts;
};

/// The text to draw: the file's own or, for a recolouring, its base's with the colours swapped.
std::string LoadSvg(const Path& file, std::string& error);

SvgOutline ReadOutline(const std::string& svg, std::string& error);

}  // namespace Bake
