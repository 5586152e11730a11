/*
 * Turns the page's events into engine steps, drawing and saves. OnRefresh is the main path: it
 * steps the runtime, saves if the schedule says so, then draws. Hiding the page or losing the
 * graphics goes through Interrupt, which drops touches, pauses the timer and writes unsaved
 * changes.
 */
#include "host/web/WebHost.h"

#include "engine/assets/AssetPack.h"

namespace Engine {

namespace {

constexpr const char* SaveName = "telvaro.save";

}  // namespace

// Services runs while `_runtime` is being built and hands out references to members declared
// before it, so `_runtime` must stay below them in the class.
WebHost::WebHost(std::unique_ptr<AssetPack> assets, std::uint64_t seed, bool isEditor, bool isDebug)
    : _assets(std::move(assets)),
      _storage(SaveName),
      _slot(_storage, SaveName),
      _mixer(*_assets, alcOpenDevice(nullptr)),
      _runtime(Services(isEditor, isDebug), seed) {
    _store.Replace(_slot.Load());
}

WebHost::~WebHost() = default;

bool WebHost::CreateGraphics(std::string& error) {
    _renderer = Renderer::Create(*_assets, error);
    return _renderer != nullptr;
}

void WebHost::DropGraphics() {
    _renderer.reset();
    Interrupt();
}

void WebHost::OnRefresh(double now) {
    // The divider is asked last, so it sees no refreshes while the page is hidden or there is no
    // renderer.
    if (_hidden || !_renderer || !_divider.IsFrameDue(now, _device.TargetFrameRate)) return;
    _now = now;
    _mixer.SetHeard(BrowserIsSoundAllowed());
    _runtime.Step(_timer.BeginFrame(now));
    if (_schedule.IsDue(now)) Save();
    Draw();
    _mixer.PrepareNextClip();
}

void WebHost::OnResize(int width, int height, const Insets& unsafe) {
    _canvasHeight = height;
    _viewport = Viewport::Letterbox(width, height);
    _runtime.SetScreen(_viewport.Width, _viewport.Height, _viewport.ToScreen(unsafe));
    // A canvas is blank once its size is set.
    if (_renderer) Draw();
}

void WebHost::OnTouch(Touch touch) {
    // Browsers let sound start only from within a gesture.
    if (touch.State == Touch::Phase::Ended && !BrowserIsSoundAllowed()) BrowserResumeSound();
    if (!_renderer) return;
    touch.Position = _viewport.ToScreen(touch.Position);
    _runtime.QueueTouch(touch);
}

void WebHost::OnVisibilityChange(bool hidden) {
    _hidden = hidden;
    _mixer.SetPaused(hidden);
    if (hidden) Interrupt();
}

Platform WebHost::Services(bool isEditor, bool isDebug) {
    _device.IsEditor = isEditor;
    _device.IsDebug = isDebug;
    return {*_assets, _store, _mixer, _vibration, _analytics, _clock, _device, _log};
}

void WebHost::Interrupt() {
    _runtime.CancelTouches();
    _timer.Pause();
    // OnRefresh returns early from here on, so changes left waiting for the schedule would not be
    // written until it resumes.
    if (_schedule.HasChanges()) Save();
}

void WebHost::Save() {
    // `_now` is the time of the last frame that ran, as a save can also come from Interrupt, which
    // is given no time.
    _schedule.OnWriteBegun(_now);
    const std::string error = _slot.Save(_store.All());
    if (!_schedule.OnWriteEnded(error)) return;
    Log::Error("Progress could not be saved: {}", error);
    BrowserShowNotice(("Your progress is not being saved.\n" + error).c_str());
}

void WebHost::Draw() {
    _runtime.Draw(_drawList);
    _renderer->Draw(_drawList, _viewport, _canvasHeight);
}

}  // namespace Engine
