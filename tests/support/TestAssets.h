#pragma once

namespace Engine {

class AssetPack;

/// The real pack, loaded once per process.
const AssetPack& TestAssets();

}  // namespace Engine
