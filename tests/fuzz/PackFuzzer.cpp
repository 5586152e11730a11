#include "engine/assets/AssetPack.h"
#include "engine/assets/PackFormat.h"
#include "fuzz/Fuzzer.h"

using namespace Engine;

/// The input gets a true checksum, or none would come past that.
void Fuzz(std::string_view input) {
    std::string error;
    const std::unique_ptr<AssetPack> pack = AssetPack::Parse(PackFormat::Seal(std::string(input)), error);
    Require((pack == nullptr) != error.empty());
    if (pack) pack->DecodePage(0);
}
