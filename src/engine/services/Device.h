#pragma once

#include <string>

namespace Engine {

/// What the game may know of, and ask of, the machine it runs on.
class Device {
public:
    /// Set by `--editor`: simulated ads ask for their outcome, and the debug console is there.
    bool IsEditor = false;
    /// Set by `--debug`: the debug console is there.
    bool IsDebug = false;
    /// The game sets this and the host paces its frames by it.
    int TargetFrameRate = 60;
    std::string Version = TELVARO_VERSION;

    virtual ~Device() = default;
    /// From 0 to 1, or -1 when the platform cannot tell.
    virtual float BatteryLevel() const = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual void KeepScreenAwake() = 0;
};

Device& GetDevice();

}  // namespace Engine
