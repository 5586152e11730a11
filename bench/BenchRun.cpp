/*
 * Loads the installed pack on the first call and keeps it for later ones; a failed load ends the
 * program.
 */
#include "BenchRun.h"

#include <cstdlib>

#include "engine/services/Log.h"
#include "host/native/InstalledPack.h"

namespace Engine {

const AssetPack& BenchAssets() {
    static std::string error;
    static const std::unique_ptr<AssetPack> pack = LoadInstalledPack(error);
    if (!pack) {
        Log::Error("{}", error);
        std::exit(EXIT_FAILURE);
    }
    return *pack;
}

}  // namespace Engine
