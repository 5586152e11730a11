/*
 * Draws SVG elements into texels with librsvg and cairo. Render maps a frame of the document onto
 * a bitmap of a given size, and FindInk uses it to draw a generous area around an element and then
 * looks for the texels that aren't transparent. Both need the handle, so they are for a renderer
 * whose constructor set no error.
 */
#include "bake/SvgRenderer.h"

#include <librsvg/rsvg.h>

namespace Bake {
namespace {

using Engine::Rect;
using Engine::Vec2;

RsvgRectangle ToRsvg(Rect rect) {
    return {rect.Min.x, rect.Min.y, rect.Size().x, rect.Size().y};
}

// Cairo keeps blue in the lowest byte, and this puts red there: 0xff112233 becomes 0xff332211.
std::uint32_t SwapRedAndBlue(std::uint32_t texel) {
    return (texel & 0xff00ff00) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
}

}  // namespace

SvgRenderer::SvgRenderer(const std::string& svg, Rect viewBox, std::string& error) : _viewBox(viewBox) {
    GError* fault = nullptr;
    _handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &fault);
    if (!_handle) error = fault->message;
    g_clear_error(&fault);
}

SvgRenderer::~SvgRenderer() {
    if (_handle) g_object_unref(_handle);
}

Bitmap SvgRenderer::Render(const std::string& id, Rect frame, glm::ivec2 texels) const {
    Bitmap bitmap{texels.x, texels.y, std::vector<std::uint32_t>(texels.x * texels.y)};
    // Cairo draws straight into the bitmap's own memory, so the texels must stay where they are
    // until the surface is gone.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.Texels.data()), CAIRO_FORMAT_ARGB32, texels.x, texels.y, texels.x * 4);
    cairo_t* cairo = cairo_create(surface);
    // Cairo applies the later call to a point first. With a frame from 10 to 30 on 40 texels, x =
    // 20 moves to 10 and then scales to 20.
    cairo_scale(cairo, texels.x / double{frame.Size().x}, texels.y / double{frame.Size().y});
    cairo_translate(cairo, -frame.Min.x, -frame.Min.y);
    const RsvgRectangle viewport = ToRsvg(_viewBox);
    rsvg_handle_render_layer(_handle, cairo, id.empty() ? nullptr : ('#' + id).c_str(), &viewport, nullptr);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    for (std::uint32_t& texel : bitmap.Texels) texel = SwapRedAndBlue(texel);
    return bitmap;
}

std::optional<Rect> SvgRenderer::FindInk(const std::string& id, float texelsPerUnit) const {
    constexpr float Margin = 2;
    // In the document's units, while the other two are in texels.
    constexpr float SearchMargin = 24;
    constexpr float FurthestTexel = 4096;

    // The library's measure takes in what is clipped away and leaves out blurs, so it only says where to look.
    const RsvgRectangle viewport = ToRsvg(_viewBox);
    RsvgRectangle rough{};
    rsvg_handle_get_geometry_for_layer(_handle, ('#' + id).c_str(), &viewport, &rough, nullptr, nullptr);
    const auto toTexel = [&](Vec2 point) {
        // Whole texels keep the result on the texel grid, and the limit keeps the bitmap to 8192 a
        // side.
        return glm::clamp(glm::round(point * texelsPerUnit), -FurthestTexel, FurthestTexel);
    };
    const Vec2 first = toTexel(Vec2(rough.x, rough.y) - SearchMargin);
    const Vec2 last = toTexel(Vec2(rough.x + rough.width, rough.y + rough.height) + SearchMargin);
    const Bitmap bitmap = Render(id, {first / texelsPerUnit, last / texelsPerUnit}, last - first);

    // Starts inside out, so the first texel found sets both corners, and with none it stays empty.
    Rect ink{last, first};
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            if (bitmap.At(x, y) == 0) continue;
            ink = {glm::min(ink.Min, first + Vec2(x, y)), glm::max(ink.Max, first + Vec2(x + 1, y + 1))};
        }
    }
    if (ink.IsEmpty()) return std::nullopt;
    return Rect{(ink.Min - Margin) / texelsPerUnit, (ink.Max + Margin) / texelsPerUnit};
}

}  // namespace Bake
