#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "host/al/Mixer.h"
#include "host/common/FramePacing.h"
#include "host/common/LocalServices.h"
#include "host/common/SaveSchedule.h"
#include "host/gl/Renderer.h"
#include "host/web/BrowserServices.h"

namespace Engine {

/// Runs the engine in a page, which calls it with the browser's events. Positions are in the canvas's pixels.
class WebHost {
public:
    WebHost(std::unique_ptr<AssetPack> assets, std::uint64_t seed, bool isEditor, bool isDebug);
    ~WebHost();

    /// At the start, and once a lost context is back. False, with the reason in `error`, on failure.
    bool CreateGraphics(std::string& error);
    /// The game stands still without them.
    void DropGraphics();

    void OnRefresh(double now);
    void OnResize(int width, int height, const Insets& unsafe);
    void OnTouch(Touch touch);
    void OnVisibilityChange(bool hidden);
    Runtime& GetRuntime() { return _runtime; }

private:
    Platform Services(bool isEditor, bool isDebug);
    void Interrupt();
    void Save();
    void Draw();

    std::unique_ptr<AssetPack> _assets;
    Store _store;
    BrowserStorage _storage;
    SaveSlot _slot;
    SaveSchedule _schedule{_store};
    Mixer _mixer;
    BrowserVibration _vibration;
    LoggedAnalytics _analytics;
    LocalClock _clock;
    BrowserDevice _device;
    ConsoleLog _log;
    Runtime _runtime;

    std::unique_ptr<Renderer> _renderer;
    Viewport _viewport;
    int _canvasHeight = 1;
    RefreshDivider _divider;
    FrameTimer _timer;
    DrawList _drawList;
    double _now = 0;
    bool _hidden = false;
};

}  // namespace Engine
