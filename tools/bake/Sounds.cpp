/*
 * Makes a job of each recipe, which synthesises its takes and encodes them into one block of
 * bytes, and writes the finished blocks in the order of the recipes.
 */
#include "bake/Sounds.h"

#include <fmt/core.h>

#include "bake/Synth.h"

namespace Bake {
namespace {

using Engine::PackFormat::Writer;

std::string BakeGroup(const Recipe& recipe, std::string& error) {
    const std::vector<Samples> takes = Synthesise(recipe, error);
    Writer writer;
    // These bytes are also what the cache holds, so a new layout reaches cached groups only with a
    // new tool version.
    writer.Write(recipe.Name, recipe.Voices, std::uint8_t{recipe.Loop > 0});
    writer.WriteCount(takes.size());
    for (int number = 1; const Samples& take : takes) {
        const float seconds = static_cast<float>(take.size()) / SampleRate;
        writer.Write(fmt::format("{}_{}", recipe.Name, number++), seconds, EncodeOgg(take, error));
    }
    return writer.Bytes();
}

}  // namespace

Sounds::Sounds(const Path& folder) {
    for (const Recipe& recipe : ReadRecipes(folder)) {
        // The job holds its own copy of the recipe, and RunJobs skips it if the recipe has an
        // error.
        _jobs.push_back({.Source = recipe.Source,
                         .Input = recipe.Text,
                         .Run = std::bind_front(BakeGroup, recipe),
                         .Error = recipe.Error});
    }
}

void Sounds::Write(Writer& writer) const {
    writer.WriteCount(_jobs.size());
    for (const Job& job : _jobs) writer.Append(job.Result);
}

}  // namespace Bake
