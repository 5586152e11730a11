#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Touch.h"

namespace Engine {

class Analytics;
class AssetPack;
class Clock;
class Device;
class LogSink;
class SoundOutput;
class Store;
class Vibration;
struct DrawList;

/// What a host, or a test, supplies. All of it outlives the runtime.
struct Platform {
    const AssetPack& Assets;
    Store& Progress;
    SoundOutput& Sound;
    Vibration& Motor;
    Analytics& Reports;
    Clock& WallClock;
    Device& Machine;
    LogSink& Lines;
};

/// One run of the engine. While it exists, the `Get...` functions lead to its parts; there is one at a time.
class Runtime {
public:
    Runtime(const Platform& platform, std::uint64_t seed);
    ~Runtime();

    void SetScreen(int width, int height, Insets unsafe = {});
    /// Handled at the start of the next step.
    void QueueTouch(const Touch& touch);
    /// For lost focus: whatever is pressed gets a release without a click.
    void CancelTouches();
    /// Opens or closes the debug console, if the game has placed one.
    void ToggleDebugConsole();

    /// Runs one frame of any length.
    void Step(float seconds);
    /// Replaces the list's contents with the picture of the last step. Drawing never changes the game.
    void Draw(DrawList& list);

    struct Systems;

private:
    std::unique_ptr<Systems> _systems;
};

}  // namespace Engine
