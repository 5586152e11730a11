/*
 * Bakes an installed font into glyph pictures, metrics and kerning, and later writes them out for
 * the pack. BakeFont runs as the typeface's job and leaves its output as bytes in the job's
 * result. AddTo reads those bytes back in exactly the order that WriteGlyphs and WriteKerning
 * wrote them, and hands the tiles to the atlas. Write then stores each glyph with its place there,
 * so the three steps must run in that order. Lengths are in ems throughout.
 */
#include "bake/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <stb/stb_truetype.h>

#include "engine/assets/Font.h"

namespace Bake {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::PackFormat::Reader;
using Engine::PackFormat::Writer;

constexpr const char* FontName = "League Spartan:style=ExtraBold";
constexpr std::u32string_view Signs = U"×–—‘’“”•…·°€£©é";
constexpr int TexelsPerEm = 60;
// How far from an outline the field still tells distances: 12 of 60 texels, or 0.2 em.
constexpr int SpreadTexels = 12;
/// Each value of a field is kept to this many 255ths, a fifth of a texel.
constexpr int FieldStep = 2;

// The printable ASCII characters, then the signs. Glyphs and kerning both go by this list.
std::u32string Characters() {
    std::u32string characters;
    for (char32_t character = U' '; character <= U'~'; ++character) characters += character;
    return characters.append(Signs);
}

std::optional<std::string> ReadFontFile() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FontName));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    FcChar8* file = nullptr;
    if (fonts && fonts->nfont > 0) FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file);
    // The path belongs to the font set, so the file is read before the set is destroyed. Without a
    // match there is no path and nothing is returned.
    const auto bytes = file ? ReadFile(reinterpret_cast<const char*>(file)) : std::nullopt;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return bytes;
}

/// The field goes into all four channels. A blank has a single empty texel.
IndexedBitmap ToBitmap(const FT_Bitmap& field) {
    // A space, for one, has no bitmap.
    if (field.width == 0 || field.rows == 0) return {1, 1, {0}, {0}};
    IndexedBitmap bitmap{static_cast<int>(field.width), static_cast<int>(field.rows)};
    // The 128 even values from 0 to 254. A field value of 201 gets index 100, which stands for
    // 200.
    for (std::uint32_t value = 0; value < 256; value += FieldStep) bitmap.Palette.push_back(value * 0x01010101);
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows lie a pitch apart, which need not equal the width.
        for (int x = 0; x < bitmap.Width; ++x) bitmap.Indices.push_back(field.buffer[y * field.pitch + x] / FieldStep);
    }
    return bitmap;
}

void WriteGlyphs(FT_Face face, Writer& writer) {
    // Unscaled metrics are in font units, so dividing by the units per em gives ems. The top of
    // the H serves as the height of capitals.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    writer.Write(static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM);

    FT_Set_Pixel_Sizes(face, 0, TexelsPerEm);
    writer.WriteCount(Characters().size());
    for (const char32_t character : Characters()) {
        // Hinting would bend the outlines to fit this one size, while a field is drawn at many.
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING);
        const FT_GlyphSlot glyph = face->glyph;
        // The bitmap reaches past the outline by the spread on each side, and so do the bounds
        // derived from it.
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF);
        const Vec2 size = Vec2(glyph->bitmap.width, glyph->bitmap.rows) / Vec2(TexelsPerEm);
        // The bitmap's top is measured up from the baseline, so taking off the height gives the
        // lower left corner with y running up. A top of 42 and 66 rows put the corner at -0.4.
        const Vec2 corner = Vec2(glyph->bitmap_left, glyph->bitmap_top) / Vec2(TexelsPerEm) - Vec2(0, size.y);
        // The advance is in 65536ths of a pixel, at 60 pixels to the em.
        writer.Write(character, glyph->linearHoriAdvance / 65536.f / TexelsPerEm, Rect{corner, corner + size});
        Tile::Compress(ToBitmap(glyph->bitmap)).Write(writer);
    }
}

/// FreeType doesn't read the table in which this font keeps its kerning.
void WriteKerning(const unsigned char* fontFile, Writer& writer) {
    stbtt_fontinfo font;
    stbtt_InitFont(&font, fontFile, 0);
    const std::u32string characters = Characters();
    std::vector<std::pair<std::uint64_t, float>> pairs;
    for (const char32_t left : characters) {
        for (const char32_t right : characters) {
            // Scaling an em to one pixel turns font units into ems.
            const float ems =
                stbtt_GetCodepointKernAdvance(&font, left, right) * stbtt_ScaleForMappingEmToPixels(&font, 1);
            // Only pairs that are kerned are kept, out of every ordered pair of characters.
            if (ems != 0) pairs.emplace_back(Engine::Font::PairKey(left, right), ems);
        }
    }
    writer.WriteCount(pairs.size());
    for (const auto& [pair, ems] : pairs) writer.Write(pair, ems);
}

std::string BakeFont(std::string& error) {
    const std::optional<std::string> file = ReadFontFile();
    if (!file) {
        error = "this font is not installed (Debian has it in fonts-league-spartan)";
        return {};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
    Writer writer;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Stops at the first failure. The spread has to be set before a glyph is rendered, and the
    // face reads from the file's bytes without copying them, so they must outlive it.
    if (FT_Init_FreeType(&library) || FT_Property_Set(library, "sdf", "spread", &SpreadTexels) ||
        FT_New_Memory_Face(library, bytes, std::ssize(*file), 0, &face)) {
        error = "FreeType cannot make distance fields of this font";
    } else {
        WriteGlyphs(face, writer);
        WriteKerning(bytes, writer);
    }
    // Also releases the face.
    FT_Done_FreeType(library);
    return writer.Bytes();
}

}  // namespace

Typeface::Typeface() : _job{.Source = FontName, .Input = FontName, .Run = BakeFont} {}

void Typeface::AddTo(Atlas& atlas) {
    Reader reader(_job.Result);
    reader.Read(_capHeight);
    reader.ReadList([&] {
        Glyph& glyph = _glyphs.emplace_back();
        reader.Read(glyph.Character, glyph.Advance, glyph.Bounds);
        Tile tile;
        tile.Read(reader);
        // Only the tile's number is kept, as its place is not known until the atlas has been
        // arranged.
        glyph.Tile = atlas.Add(std::move(tile));
    });
    reader.ReadList([&] {
        auto& [pair, ems] = _kerning.emplace_back();
        reader.Read(pair, ems);
    });
}

void Typeface::Write(Writer& writer, const Atlas& atlas) const {
    // The spread goes out in ems, 0.2, so that readers need not know the bake's resolution.
    writer.Write(_capHeight, float{SpreadTexels} / TexelsPerEm);
    writer.WriteCount(_glyphs.size());
    for (const Glyph& glyph : _glyphs) {
        writer.Write(glyph.Character, glyph.Advance, glyph.Bounds);
        atlas.WritePlace(writer, glyph.Tile);
    }
    writer.WriteCount(_kerning.size());
    for (const auto& [pair, ems] : _kerning) writer.Write(pair, ems);
}

}  // namespace Bake
