#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

enum class Shading : std::uint8_t {
    /// The texel, mixed towards `Flash` by its alpha, times `Tint`. `Threshold` is the share that has dissolved.
    Sprite,
    /// `Tint` wherever the distance field, in the texel's alpha, is above `Threshold`.
    Glyph,
};

struct Vertex {
    /// Clip-space x, y and w.
    Vec3 Clip;
    Vec2 Uv;
    /// Straight alpha.
    Color32 Tint;
    Color32 Flash;
    std::uint8_t Page = 0;
    Shading Mode = Shading::Sprite;
    std::uint8_t Threshold = 0;
    /// 255 adds light, 0 covers what lies behind.
    std::uint8_t Additive = 0;
};

enum class Stencil : std::uint8_t {
    Ignore,
    /// Marks the pixels that are at least half opaque, and shows nothing.
    Mark,
    Inside,
    Outside,
};

/// What a run of quads has in common; only a change of this costs a draw call.
struct DrawState {
    /// In screen pixels from the top left.
    std::optional<Rect> Scissor;
    Stencil StencilMode = Stencil::Ignore;

    bool operator==(const DrawState&) const = default;
};

/// One frame's picture as quads, back to front: all that a renderer needs besides the atlas.
struct DrawList {
    struct Batch {
        DrawState State;
        std::uint32_t FirstQuad = 0;
        std::uint32_t QuadCount = 0;
    };

    Color Background = Colors::Black;
    /// Four per quad: bottom left, bottom right, top right, top left. Either side may face the viewer.
    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
};

}  // namespace Engine
