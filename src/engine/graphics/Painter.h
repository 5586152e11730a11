#pragma once

#include <array>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/core/Affine.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/TextLayout.h"

namespace Engine {

/// Turns sprites and text, in a graphic's own pixels, into the quads of a draw list.
class Painter {
public:
    /// One pass over a text: its letters, or their outline or shadow.
    struct TextPass {
        Vec2 TopLeft;
        float Scale = 1;
        std::size_t LetterCount = 0;
        /// How far the letters are fattened, in font sizes.
        float Grow = 0;
        /// In place of the letters' own colours.
        std::optional<Color> Ink;
    };

    explicit Painter(DrawList& list) : _list(list) {}

    /// The space, inherited tint and scissor of the graphics that follow.
    void Place(const Affine& pixelsToClip, Color tint = Colors::White, const std::optional<Rect>& scissor = {});
    /// Begins a graphic; false if nothing of it would show.
    bool Use(Color color, const MaterialProperties& properties, bool additive);
    void MarkStencil() { _state.StencilMode = Stencil::Mark; }

    /// Stretches the sprite over the area, in nine slices if it has borders, and shows the share `fill` of that.
    void DrawSprite(const Sprite& sprite, const Rect& area, float fill = 1, Axis fillAxis = Axis::Horizontal);
    void DrawTiled(const Sprite& sprite, const Rect& area, Vec2 offset = {});
    /// Corners from the bottom left, anticlockwise.
    void DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color tint = Colors::White,
                  bool additive = false);
    void DrawText(const TextLayout& layout, const TextPass& pass);

private:
    /// Shows the part `shares` of the sprite over `area`, cut to `crop`.
    void DrawPatch(const Sprite& sprite, const Rect& shares, const Rect& area, const Rect& crop);
    void Emit(Vertex look, const std::array<Vec2, 4>& corners, Vec2 uvBottomLeft, Vec2 uvTopRight);

    DrawList& _list;
    Affine _pixelsToClip;
    Color _inherited;
    Color _color;
    DrawState _state;
    Vertex _look;
};

}  // namespace Engine
