/*
 * Bakes an assets folder into a pack file, using a cache folder. Any error is printed and leaves
 * the pack as it was.
 */
#include <cstdio>

#include <fmt/core.h>

#include "bake/Bake.h"
#include "engine/assets/PackFormat.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4) {
        fmt::print(stderr, "usage: bake ASSETS_FOLDER PACK_FILE CACHE_FOLDER\n");
        // Wrong usage exits with 2, a failed bake with 1.
        return 2;
    }
    const Bake::Path packFile = arguments[2];

    // Whatever another build of this tool has cached is out of date.
    const std::uint64_t toolVersion = Engine::PackFormat::Hash(Bake::ReadFile("/proc/self/exe").value_or(""));
    const Bake::Outcome outcome = Bake::BakePack(arguments[1], arguments[3], toolVersion);
    for (const std::string& error : outcome.Errors) fmt::print(stderr, "error: {}\n", error);
    if (!outcome.Errors.empty()) return 1;

    // An unchanged pack is not rewritten, which keeps its modification time. A missing one never
    // compares equal.
    if (Bake::ReadFile(packFile) == outcome.Pack) return 0;
    if (!Bake::WriteFile(packFile, outcome.Pack)) {
        fmt::print(stderr, "error: {}: cannot be written\n", packFile.string());
        return 1;
    }
    fmt::print("{}: {}\n", packFile.filename().string(), outcome.Summary);
    return 0;
}
