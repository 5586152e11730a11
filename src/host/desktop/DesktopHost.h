/*
 * Joins a window and a renderer, which belong to the caller and must outlive the host, to a
 * runtime and the services that the host owns. The order of the members matters: the store
 * precedes the save built on it, and the runtime follows the services it is given, so it is also
 * destroyed before them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "host/al/Mixer.h"
#include "host/common/FramePacing.h"
#include "host/common/LocalServices.h"
#include "host/common/Viewport.h"
#include "host/desktop/DesktopServices.h"
#include "host/native/AutoSave.h"

// Declared here so that users of this header do not need SDL's.
union SDL_Event;

namespace Engine {

class Renderer;
class Window;

/// Runs the engine in a window: input, step, save, draw, until the player quits.
class DesktopHost {
public:
    struct Options {
        std::uint64_t Seed = 0;
        std::string SavePath;
        bool IsEditor = false;
        bool IsDebug = false;
    };

    DesktopHost(const AssetPack& assets, Window& window, Renderer& renderer, const Options& options);

    void Run();

private:
    Platform Services(const AssetPack& assets, const Options& options);
    void Handle(const SDL_Event& event);
    void QueueTouch(Touch::Phase phase, Vec2 windowPosition, std::int64_t finger);
    void WaitWhileMinimized();
    void FitToWindow();
    void Frame();

    Window& _window;
    Renderer& _renderer;
    Store _store;
    AutoSave _save;
    Mixer _mixer;
    NoVibration _vibration;
    LoggedAnalytics _analytics;
    LocalClock _clock;
    DesktopDevice _device;
    ConsoleLog _log;
    Runtime _runtime;

    Viewport _viewport;
    FrameTimer _timer;
    DrawList _drawList;
    // Read between turns of the loop and during the minimized wait, so a quit ends both.
    bool _quitting = false;
};

}  // namespace Engine
