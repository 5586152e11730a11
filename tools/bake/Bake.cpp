/*
 * Bakes a folder of assets into one sealed pack, or gives the errors that prevent it. Sounds,
 * pictures and the typeface first describe their work as jobs, which run together with a cache.
 * Their results then meet in one atlas, and everything is written into a single body in a fixed
 * order.
 */
#include "bake/Bake.h"

#include <fmt/core.h>

#include "bake/Art.h"
#include "bake/Sounds.h"
#include "bake/Typeface.h"

namespace Bake {
namespace {

namespace PackFormat = Engine::PackFormat;

void WriteDataFiles(const Path& folder, PackFormat::Writer& writer, std::vector<std::string>& errors) {
    const std::vector<Path> files = ListFiles(folder);
    writer.WriteCount(files.size());
    for (const Path& file : files) {
        const std::optional<std::string> text = ReadFile(file);
        // The file is still written, with empty text, so that the entries match the count above.
        if (!text) errors.push_back(fmt::format("{}: cannot be read", file.string()));
        writer.Write(file.lexically_relative(folder).string(), text.value_or(""));
    }
}

}  // namespace

Outcome BakePack(const Path& assets, const Path& cache, std::uint64_t toolVersion) {
    if (std::error_code error; !std::filesystem::is_directory(assets, error)) {
        return {.Errors = {fmt::format("{}: is not a folder", assets.string())}};
    }
    Typeface typeface;
    Sounds sounds(assets / "sound");
    Art art(assets / "art");

    // These point into lists that the typeface, sounds and art own, so those lists must not grow
    // while the pointers are in use.
    std::vector<Job*> jobs{&typeface.GetJob()};
    for (Job& job : sounds.Jobs()) jobs.push_back(&job);
    for (Job& job : art.Jobs()) jobs.push_back(&job);
    RunJobs(jobs, cache, toolVersion);

    Outcome outcome;
    for (const Job* job : jobs) {
        if (!job->Error.empty()) outcome.Errors.push_back(fmt::format("{}: {}", job->Source, job->Error));
    }
    // Errors of all jobs are gathered before giving up, so one run shows them all. The results are
    // read only past this point.
    if (!outcome.Errors.empty()) return outcome;

    Atlas atlas;
    art.AddTo(atlas);
    typeface.AddTo(atlas);
    // Nothing may be added after this, as writing needs the final places.
    atlas.Arrange();
    const std::string usage = fmt::format("{:.1f} M texels on {} page(s), {:.1f} MB on the GPU",
                                          atlas.TexelCount() / 1e6, atlas.PageCount(), atlas.GpuBytes() / 1e6);
    if (atlas.GpuBytes() > Atlas::Budget) {
        return {.Errors = {fmt::format("{}: {} is over the budget of {} MB; lower the data-scale of large pictures",
                                       (assets / "art").string(), usage, Atlas::Budget / 1e6)}};
    }

    PackFormat::Writer body;
    atlas.WritePages(body);
    art.Write(body, atlas);
    typeface.Write(body, atlas);
    // The sizes in the summary are differences between such offsets. If sound starts at 3,000,000
    // bytes and data at 5,000,000, pictures take 3000 KB and sound 2000 KB.
    const std::size_t soundStart = body.Bytes().size();
    sounds.Write(body);
    const std::size_t dataStart = body.Bytes().size();
    WriteDataFiles(assets / "data", body, outcome.Errors);
    if (!outcome.Errors.empty()) return outcome;

    outcome.Pack = PackFormat::Seal(body.Bytes());
    outcome.Summary = fmt::format("{}; pictures {} KB, sound {} KB, data {} KB", usage, soundStart / 1000,
                                  (dataStart - soundStart) / 1000, (body.Bytes().size() - dataStart) / 1000);
    return outcome;
}

}  // namespace Bake
