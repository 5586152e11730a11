#pragma once

#include <optional>
#include <string>

#include "bake/Tile.h"
#include "engine/core/Math.h"

struct _RsvgHandle;

namespace Bake {

/// Draws one SVG document, or single elements of it by id. Rectangles are in the document's units, with y down.
class SvgRenderer {
public:
    SvgRenderer(const std::string& svg, Engine::Rect viewBox, std::string& error);
    ~SvgRenderer();
    SvgRenderer(const SvgRenderer&) = delete;
    SvgRenderer& operator=(const SvgRenderer&) = delete;

    /// An empty id draws the whole document.
    Bitmap Render(const std::string& id, Engine::Rect frame, glm::ivec2 texels) const;
    /// Whole texels around all that the element draws, with a transparent margin; nothing if it draws nothing.
    std::optional<Engine::Rect> FindInk(const std::string& id, float texelsPerUnit) const;

private:
    _RsvgHandle* _handle = nullptr;
    Engine::Rect _viewBox;
};

}  // namespace Bake
