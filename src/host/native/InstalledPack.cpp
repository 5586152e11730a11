#include "host/native/InstalledPack.h"

#include <filesystem>

#include "engine/assets/AssetPack.h"

namespace Engine {

std::unique_ptr<AssetPack> LoadInstalledPack(std::string& error) {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return AssetPack::Load(program.parent_path() / "telvaro.pack", error);
}

}  // namespace Engine
