/*
 * Turns sprites and text into quads, four vertices each, at the end of a draw list. Place sets the
 * space, tint and scissor, Use then works out the look and stencil of one graphic, and the Draw
 * methods cut their shapes into quads that all go through Emit. Nothing is sorted here, so the
 * order of calls is the order of drawing.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>

#include "engine/assets/AssetPack.h"

namespace Engine {
namespace {

constexpr FloatProperty FlashAmount{"_FlashAmount"};
constexpr FloatProperty TintAmount{"_Tint"};
constexpr FloatProperty HitEffectBlend{"_HitEffectBlend"};
constexpr FloatProperty FadeAmount{"_FadeAmount"};
constexpr FloatProperty StencilComp{"_StencilComp"};
constexpr ColorProperty FlashColor{"_FlashColor"};
constexpr ColorProperty MainColor{"_Color"};
constexpr ColorProperty BaseColor{"_BaseColor"};

constexpr float WholeFade = -0.1f;
constexpr float GoneFade = 0.5f;
/// Below this, a distance field has run out and would show its quad's edge.
constexpr float LowestGlyphEdge = 0.06f;

std::array<Vec2, 4> CornersOf(const Rect& area) {
    return {area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}};
}

Stencil StencilFor(float comparison) {
    if (comparison == StencilComparison::Equal) return Stencil::Inside;
    return comparison == StencilComparison::NotEqual ? Stencil::Outside : Stencil::Ignore;
}

}  // namespace

// Has to come before Use, which multiplies the inherited tint into the look and tests the axes.
void Painter::Place(const Affine& pixelsToClip, Color tint, const std::optional<Rect>& scissor) {
    _pixelsToClip = pixelsToClip;
    _inherited = tint;
    _state.Scissor = scissor;
}

bool Painter::Use(Color color, const MaterialProperties& properties, bool additive) {
    const Color flash = properties[FlashColor];
    // A tint amount of 0 blends to white and so changes nothing; 1 multiplies by the full flash
    // colour.
    _color = color * properties[MainColor] * properties[BaseColor] * Lerp(Colors::White, flash, properties[TintAmount]);
    // Maps the fade range to 0 to 1: a fade of 0.2 gives 0.3 / 0.6, half dissolved.
    const float dissolved = (properties[FadeAmount] - WholeFade) / (GoneFade - WholeFade);
    const float amount = properties[FlashAmount];
    _look = {
        .Tint = Color32::From(_color * _inherited),
        .Flash =
            Color32::From(amount > 0 ? flash.WithAlpha(amount) : Colors::White.WithAlpha(properties[HitEffectBlend])),
        .Threshold = Color32::ToByte(dissolved),
        .Additive = Color32::ToByte(additive),
    };
    // Overwrites the stencil mode, so MarkStencil only takes effect when called after Use, and
    // lasts until the next one.
    _state.StencilMode = StencilFor(properties[StencilComp]);
    // An axis of zero length flattens every quad to nothing.
    return _look.Tint.a > 0 && dissolved < 1 && _pixelsToClip.X != Vec3(0) && _pixelsToClip.Y != Vec3(0);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, float fill, Axis fillAxis) {
    Rect crop = area;
    const int axis = fillAxis == Axis::Horizontal ? 0 : 1;
    // Cuts the picture off instead of squeezing it: 0.25 of a 200 wide area shows its first 50.
    if (fill < 1) crop.Max[axis] = Lerp(area.Min[axis], area.Max[axis], fill);
    if (crop.IsEmpty()) return;
    if (sprite.Border == Insets{}) return DrawPatch(sprite, {{0, 0}, {1, 1}}, area, crop);

    const Vec2 low{sprite.Border.Left, sprite.Border.Bottom};
    const Vec2 high{sprite.Border.Right, sprite.Border.Top};
    // Borders that don't fit shrink on both axes alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 and 20 in a width of 30 give 0.75; the 1 keeps them from growing in a large
    // area.
    const float scale = std::min({1.f, room.x, room.y});
    const Vec2 edges[] = {area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    // The same four lines as in edges, as shares of the sprite, so that each of the nine cells
    // pairs a piece of the picture with its place.
    const Vec2 shares[] = {{0, 0}, low / sprite.Size, 1.f - high / sprite.Size, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawPatch(sprite, cell(shares), cell(edges), crop);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, Vec2 offset) {
    // The offset counts in tiles and wraps at 1. With tiles 64 wide, 0.25 starts the first one 16
    // before the area, and DrawPatch cuts off what sticks out.
    const Vec2 start = area.Min - glm::fract(offset) * sprite.Size;
    const glm::ivec2 count = glm::ceil((area.Max - start) / sprite.Size);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect tile{start + Vec2(column, row) * sprite.Size, start + Vec2(column + 1, row + 1) * sprite.Size};
            DrawPatch(sprite, {{0, 0}, {1, 1}}, tile, area);
        }
    }
}

void Painter::DrawPatch(const Sprite& sprite, const Rect& shares, const Rect& area, const Rect& crop) {
    const Rect shown = area.Intersection(crop);
    if (shown.IsEmpty()) return;
    const auto uvAt = [&](Vec2 point) {
        // Goes from the point's share of the uncut area to a share of the sprite, then to atlas
        // coordinates, so a cropped patch keeps its scale.
        return sprite.UvBottomLeft +
               (sprite.UvTopRight - sprite.UvBottomLeft) * shares.At((point - area.Min) / area.Size());
    };
    _look.Page = sprite.Page;
    Emit(_look, CornersOf(shown), uvAt(shown.Min), uvAt(shown.Max));
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color tint, bool additive) {
    // Works on a copy, so this quad's tint and blending don't carry over to the next.
    Vertex look = _look;
    look.Tint = Color32::From(_color * _inherited * tint);
    look.Page = sprite.Page;
    if (additive) look.Additive = 255;
    Emit(look, corners, sprite.UvBottomLeft, sprite.UvTopRight);
}

void Painter::DrawText(const TextLayout& layout, const TextPass& pass) {
    Vertex look = _look;
    look.Mode = Shading::Glyph;
    // The edge lies at 0.5 and moves outwards as the threshold drops: growing by half the font's
    // spread gives 0.25.
    look.Threshold = Color32::ToByte(std::max(0.5f - 0.5f * pass.Grow / GetAssets().GetFont().Spread, LowestGlyphEdge));

    // Outlines pile up under see-through letters and would turn them dark, so they fade sooner.
    const float opacity = _color.a * _inherited.a;
    // At a colour alpha of 0.5 with nothing inherited, letters keep 0.5 while opaque ink drops to
    // 0.25.
    const float inkAlpha = pass.Ink ? _color.a * opacity : _color.a;

    const std::size_t count = std::min(pass.LetterCount, layout.Letters.size());
    for (const TextLayout::Letter& letter : std::span(layout.Letters).first(count)) {
        // Skipped letters still use up the count, which was taken over the whole layout.
        if (!letter.Shape || letter.Shape->Bounds.IsEmpty()) continue;
        // The pass's ink goes before the letter's own tint, and that before the graphic's colour.
        const std::optional<Color>& ink = pass.Ink ? pass.Ink : letter.Tint;
        look.Tint = ink ? Color32::From(ink->WithAlpha(ink->a * inkAlpha) * _inherited) : _look.Tint;
        look.Page = letter.Shape->Page;
        const auto place = [&](Vec2 ems) { return pass.TopLeft + (letter.Pen + ems * letter.FontSize) * pass.Scale; };
        const Rect area{place(letter.Shape->Bounds.Min), place(letter.Shape->Bounds.Max)};
        Emit(look, CornersOf(area), letter.Shape->UvBottomLeft, letter.Shape->UvTopRight);
    }
}

void Painter::Emit(Vertex look, const std::array<Vec2, 4>& corners, Vec2 uvBottomLeft, Vec2 uvTopRight) {
    // A new batch starts only when the scissor or stencil mode changes; colour, page and blending
    // travel in the vertices. Dividing by 4 gives the index of the next quad.
    if (_list.Batches.empty() || _list.Batches.back().State != _state) {
        _list.Batches.push_back({_state, static_cast<std::uint32_t>(_list.Vertices.size() / 4)});
    }
    ++_list.Batches.back().QuadCount;

    const std::array<Vec2, 4> uvs = CornersOf({uvBottomLeft, uvTopRight});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        look.Clip = _pixelsToClip.Point(corners[i]);
        look.Uv = uvs[i];
        _list.Vertices.push_back(look);
    }
}

}  // namespace Engine
