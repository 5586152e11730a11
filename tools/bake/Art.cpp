/*
 * Turns each SVG file into a job that renders and compresses its parts, then gathers the results
 * into named sprites. The constructor only loads the files. BakeDrawing does the heavy work when
 * the jobs run, and hands its result over as bytes, which AddTo reads back. AddTo puts the tiles
 * in the atlas and keeps their numbers, and Write looks up their places once these are settled.
 */
#include "bake/Art.h"

#include <fmt/core.h>

#include "bake/Quantise.h"
#include "bake/SvgRenderer.h"
#include "bake/SvgSource.h"

namespace Bake {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::PackFormat::Reader;
using Engine::PackFormat::Writer;

void BakePart(const SvgRenderer& renderer, const SvgPart& part, Vec2 origin, Writer& writer, std::string& error) {
    // A part without a frame of its own gets the bounds of what it draws; if it draws nothing,
    // there is no size to work with.
    const std::optional<Rect> frame = part.Frame ? part.Frame : renderer.FindInk(part.Id, part.Scale);
    if (!frame) {
        error = "draws nothing";
        return;
    }
    const Vec2 size = frame->Size();
    // The lower limit gives even a sliver one texel, and the upper one keeps the conversion to int
    // in range.
    const glm::ivec2 texels = glm::clamp(glm::round(size * part.Scale), 1.f, 1e6f);
    if (!Atlas::Fits(texels.x, texels.y)) {
        error = fmt::format("{} x {} texels don't fit on a page; lower its data-scale", texels.x, texels.y);
        return;
    }
    if (part.Border.Left + part.Border.Right > size.x || part.Border.Top + part.Border.Bottom > size.y) {
        error = "its borders overlap";
        return;
    }
    // SVG's y axis points down and the sprite's points up, so the pivot is measured from the
    // bottom left. In a frame from (10, 10) to (30, 50), a pivot at (20, 40) becomes (10, 10).
    const Vec2 pivot(part.Pivot.x - frame->Min.x, frame->Max.y - part.Pivot.y);
    const Vec2 joint(part.Pivot.x - origin.x, origin.y - part.Pivot.y);
    // AddTo reads these fields back in the same order, followed by the tile, so both must change
    // together.
    writer.Write(part.Id, size, pivot, joint, part.Border);
    Tile::Compress(Quantise(renderer.Render(part.Id, *frame, texels))).Write(writer);
}

std::string BakeDrawing(const std::string& svg, std::string& error) {
    SvgOutline outline = ReadOutline(svg, error);
    if (!error.empty()) return {};
    const SvgRenderer renderer(svg, *outline.Root.Frame, error);
    if (!error.empty()) return {};
    // A drawing without parts is baked whole, as a single part.
    if (outline.Parts.empty()) outline.Parts.push_back(outline.Root);

    Writer writer;
    writer.WriteCount(outline.Parts.size());
    for (const SvgPart& part : outline.Parts) {
        BakePart(renderer, part, outline.Root.Pivot, writer, error);
        if (error.empty()) continue;
        if (!part.Id.empty()) error = fmt::format("part \"{}\": {}", part.Id, error);
        // The bytes written so far are still returned, so a caller must look at the error first.
        break;
    }
    return writer.Bytes();
}

}  // namespace

Art::Art(const Path& folder) : _folder(folder) {
    for (const Path& file : ListFiles(folder, ".svg")) {
        Job& job = _jobs.emplace_back(Job{.Source = file});
        job.Input = LoadSvg(file, job.Error);
        job.Run = std::bind_front(BakeDrawing, job.Input);
    }
}

void Art::AddTo(Atlas& atlas) {
    for (const Job& job : _jobs) {
        const std::string name = Path(job.Source).lexically_relative(_folder).replace_extension();
        Reader reader(job.Result);
        reader.ReadList([&] {
            std::string part;
            Engine::Sprite sprite;
            Tile tile;
            reader.Read(part, sprite.Size, sprite.Pivot, sprite.Joint, sprite.Border);
            tile.Read(reader);
            // For example, ui/door.svg gives the sprite ui/door, and a part of it named lid gives
            // ui/door/lid.
            sprite.Name = part.empty() ? name : name + '/' + part;
            if (!part.empty()) _partsBySheet[name].push_back(part);
            _pictures.push_back({sprite, atlas.Add(std::move(tile))});
        });
    }
}

void Art::Write(Writer& writer, const Atlas& atlas) const {
    writer.WriteCount(_pictures.size());
    for (const auto& [sprite, tile] : _pictures) {
        writer.Write(sprite.Name, sprite.Size, sprite.Pivot, sprite.Joint, sprite.Border);
        atlas.WritePlace(writer, tile);
    }
    writer.WriteCount(_partsBySheet.size());
    for (const auto& [sheet, parts] : _partsBySheet) {
        writer.Write(sheet);
        writer.WriteCount(parts.size());
        for (const std::string& part : parts) writer.Write(part);
    }
}

}  // namespace Bake
