#pragma once

#include <memory>
#include <string>

namespace Engine {

class AssetPack;

/// Loads the pack that lies beside the running program; null, with the reason in `error`, if it cannot.
std::unique_ptr<AssetPack> LoadInstalledPack(std::string& error);

/// The installed pack, loaded on first use and kept for the rest of the process, for programs that cannot do without
/// it: if it cannot be loaded, they end with the reason.
const AssetPack& InstalledPackOrExit();

}  // namespace Engine
