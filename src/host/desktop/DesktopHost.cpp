/*
 * Drives the runtime from SDL's events and the window. Each turn of the loop handles the waiting
 * events, sleeps for as long as the window is minimized, and then steps, updates the save, draws
 * and presents, which also sets the pace. Mouse and finger input both become touches, placed by
 * the viewport of the latest fit.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include "host/desktop/Window.h"
#include "host/gl/Renderer.h"

namespace Engine {

namespace {

// The mouse counts as one more finger, under this id.
constexpr std::int64_t MouseFinger = -1;

}  // namespace

DesktopHost::DesktopHost(const AssetPack& assets, Window& window, Renderer& renderer, const Options& options)
    : _window(window),
      _renderer(renderer),
      _save(_store, options.SavePath),
      _mixer(assets, OpenSoundDevice()),
      _runtime(Services(assets, options), options.Seed) {
    if (!_mixer.IsOpen()) Log::Info("There is no sound device, so the game is silent");
    // The default viewport is a single pixel, so this gives the runtime its screen size before the
    // first event.
    FitToWindow();
}

void DesktopHost::Run() {
    while (!_quitting) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (_window.IsMinimized()) WaitWhileMinimized();
        // A quit does not skip this, so the last turn still updates the save.
        Frame();
    }
}

// Called while the members are being initialized, so it may use only those declared before the
// runtime.
Platform DesktopHost::Services(const AssetPack& assets, const Options& options) {
    _device.IsEditor = options.IsEditor;
    _device.IsDebug = options.IsDebug;
    return {assets, _store, _mixer, _vibration, _analytics, _clock, _device, _log};
}

void DesktopHost::Handle(const SDL_Event& event) {
    using Phase = Touch::Phase;
    const auto mouse = [&](Phase phase, int x, int y) { QueueTouch(phase, _window.PointToPixels(x, y), MouseFinger); };
    const auto finger = [&](Phase phase) {
        // SDL reports finger positions as fractions of the window: 0.5 across 1080 pixels is 540.
        QueueTouch(phase, Vec2(event.tfinger.x, event.tfinger.y) * Vec2(_window.SizeInPixels()),
                   event.tfinger.fingerId);
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.button.state == SDL_PRESSED ? Phase::Began : Phase::Ended, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) mouse(Phase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: finger(Phase::Began); break;
        case SDL_FINGERMOTION: finger(Phase::Moved); break;
        case SDL_FINGERUP: finger(Phase::Ended); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat) _runtime.ToggleDebugConsole();
            break;
        case SDL_WINDOWEVENT:
            // The release may go to another window, which would leave a touch without its end.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _runtime.CancelTouches();
            break;
        case SDL_QUIT: _quitting = true; break;
    }
}

void DesktopHost::QueueTouch(Touch::Phase phase, Vec2 windowPosition, std::int64_t finger) {
    _runtime.QueueTouch({phase, _viewport.ToScreen(windowPosition), finger});
}

void DesktopHost::WaitWhileMinimized() {
    // No frame runs during the wait, so the save would not be updated until it ended.
    _save.Flush();
    _runtime.CancelTouches();
    _mixer.SetPaused(true);
    for (SDL_Event event; _window.IsMinimized() && !_quitting && SDL_WaitEvent(&event);) Handle(event);
    _mixer.SetPaused(false);
    // Otherwise the wait would count as a step of up to the longest length; now the next step is
    // 0.
    _timer.Pause();
}

void DesktopHost::FitToWindow() {
    const glm::ivec2 size = _window.SizeInPixels();
    const Viewport fitting = Viewport::Letterbox(size.x, size.y);
    // The runtime hears of the size only when the viewport has changed.
    if (std::exchange(_viewport, fitting) != fitting) _runtime.SetScreen(fitting.Width, fitting.Height);
}

void DesktopHost::Frame() {
    // The step and the save share one reading of the clock.
    const double now = SteadySeconds();
    FitToWindow();
    _runtime.Step(_timer.BeginFrame(now));
    _save.Update(now);
    _runtime.Draw(_drawList);
    _renderer.Draw(_drawList, _viewport, _window.SizeInPixels().y);
    _mixer.PrepareNextClip();
    _window.Present(_device.TargetFrameRate);
}

}  // namespace Engine
