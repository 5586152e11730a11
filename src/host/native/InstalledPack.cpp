/*
 * Looks for the pack in the folder of the running program, which Linux tells through /proc.
 */
#include "host/native/InstalledPack.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetPack.h"
#include "engine/services/Log.h"

namespace Engine {

std::unique_ptr<AssetPack> LoadInstalledPack(std::string& error) {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and the pack is sought in the working
    // directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return AssetPack::Load(program.parent_path() / "telvaro.pack", error);
}

const AssetPack& InstalledPackOrExit() {
    // It must be initialized before the pack, whose loading fills it.
    static std::string error;
    static const std::unique_ptr<AssetPack> pack = LoadInstalledPack(error);
    if (!pack) {
        Log::Error("{}", error);
        std::exit(EXIT_FAILURE);
    }
    return *pack;
}

}  // namespace Engine
