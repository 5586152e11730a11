#pragma once

namespace Telvaro {

/// A data asset that can forget what playing has done to it.
class ICleanupOnExitingPlaymode {
public:
    /// For an authoring tool that outlives a play session; the game itself keeps no register.
    static void Register(ICleanupOnExitingPlaymode&) {}

    virtual void Cleanup() = 0;

protected:
    ~ICleanupOnExitingPlaymode() = default;
};

namespace CleanUpOnExitingPlayModeExtensionMethods {

inline void RegisterForCleanupOnExitingPlayMode(ICleanupOnExitingPlaymode& asset) {
    ICleanupOnExitingPlaymode::Register(asset);
}

}  // namespace CleanUpOnExitingPlayModeExtensionMethods

}  // namespace Telvaro
