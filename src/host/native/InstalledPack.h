#pragma once

#include <memory>
#include <string>

namespace Engine {

class AssetPack;

/// Loads the pack that lies beside the running program; null, with the reason in `error`, if it cannot.
std::unique_ptr<AssetPack> LoadInstalledPack(std::string& error);

}  // namespace Engine
