/*
 * Runs the game at a fixed frame time, feeds it touches and records what shows up as trace lines.
 * `Launch` subscribes to scene changes before the first scene loads; after that the waits, touches
 * and drags all come down to `Step`, which looks for new labels and a result once the game has
 * moved on, then tells the listeners. `Until` searches the lines that this leaves, starting at
 * `_firstNewLine`, which launches, waits and searches all move.
 */
#include "playtest/session/Session.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "host/offscreen/OffscreenRenderer.h"
#include "playtest/session/LevelResult.h"
#include "playtest/session/Sight.h"

namespace Telvaro {

using namespace Engine;

namespace {

/// Reading the labels costs about as much as a frame, so the trace does not do it after every one.
constexpr float SecondsBetweenLooks = 0.1f;
constexpr int FramesPerDrag = 6;

}  // namespace

Session::Session(const AssetPack& assets) : _assets(assets) {}

Session::~Session() = default;

bool Session::Launch(std::string& error) {
    Quit();
    _runtime.emplace(Host.Services(_assets), Options.Seed);
    _runtime->SetScreen(Options.Width, Options.Height, Options.Unsafe);
    GetScenes().OnSceneChange.Subscribe(this, [this](int index) { Host.Recorded.Add("scene", std::to_string(index)); });
    // Marked before the game launches, so that `Until` can still find the lines that the launch
    // itself adds.
    _firstNewLine = Host.Recorded.Lines().size();
    _framesUntilLook = 0;
    _seenTexts.clear();

    if (!Telvaro::Launch(Options.Scene, error)) {
        Quit();
        return false;
    }
    Step();
    return true;
}

void Session::Quit() {
    if (!_runtime) return;
    // The wall clock counts from each launch, and must not run backwards at the next.
    const DateTime now = GetClock().Now();
    _runtime.reset();
    Host.LaunchTime = now;
    Host.Voices.clear();
}

// Needs a launched game: `_runtime` must hold a value.
void Session::Step() {
    _runtime->Step(1 / static_cast<float>(Options.Fps));
    if (Options.TracesLabels && --_framesUntilLook <= 0) TraceNewLabels();
    TraceResult();
    OnStep.Raise();
}

void Session::Wait(float seconds) {
    Pass(seconds);
    _firstNewLine = Host.Recorded.Lines().size();
}

void Session::Pass(float seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// The condition is asked before the first step and after the last, so one that already holds costs
// no frame, and two frames give it three chances.
bool Session::Until(const std::function<bool()>& condition, float seconds) {
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

bool Session::Until(std::string_view text, float seconds) {
    if (Sight::Shows(text)) return true;

    const std::vector<Trace::Line>& lines = Host.Recorded.Lines();
    // A label that was seen before this wait, and is gone by now, does not end it.
    const std::size_t firstOfWait = lines.size();
    return Until(
        [&] {
            // A match moves the index past its line, so the next search starts at the line after
            // and no line is found twice.
            while (_firstNewLine < lines.size()) {
                const std::size_t index = _firstNewLine++;
                // A text that begins with "seen " asks for the trace line itself, so older ones
                // count for it.
                if (index < firstOfWait && lines[index].Kind == "seen" && !text.starts_with("seen ")) continue;
                if (lines[index].Text().find(text) != std::string::npos) return true;
            }
            return false;
        },
        seconds);
}

void Session::Send(const Touch& touch) {
    _lastTouch = touch.Position;
    _runtime->QueueTouch(touch);
    Step();
}

void Session::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Session::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Moves to 1/6, 2/6 and so on up to `to` itself, where `Release` lifts. With the press and the
    // release a drag takes eight frames.
    for (int frame = 1; frame <= FramesPerDrag; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / FramesPerDrag));
    Release();
}

bool Session::Render(Picture& picture, std::string& error) {
    if (!_renderer) _renderer = OffscreenRenderer::Create(_assets, error);
    if (!_renderer) return false;
    DrawList list;
    _runtime->Draw(list);
    picture = _renderer->Render(list, GetScreen().Width, GetScreen().Height);
    return true;
}

// Rounds to the nearest frame: 0.1 s at 60 frames a second is 6, and less than half a frame is
// none.
long Session::FramesIn(float seconds) const {
    return std::lround(seconds * static_cast<float>(Options.Fps));
}

void Session::TraceNewLabels() {
    _framesUntilLook = FramesIn(SecondsBetweenLooks);
    std::vector<std::string> texts = Sight::Texts();
    if (texts == _seenTexts) return;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        // Compared with the last look only, so a label that goes away and comes back is traced
        // again. The second search must find this very entry, so a text that is on the screen
        // twice is traced once.
        const bool isNew = std::find(_seenTexts.begin(), _seenTexts.end(), *text) == _seenTexts.end();
        if (isNew && std::find(texts.begin(), text, *text) == text) Host.Recorded.Add("seen", *text);
    }
    _seenTexts = std::move(texts);
}

// Traces a result in the frame it appears; the end screen must go away before another is traced.
void Session::TraceResult() {
    const std::optional<LevelResult> result = LevelResult::OnScreen();
    if (result && !_isEndScreenUp) Host.Recorded.Add("result", result->Text());
    _isEndScreenUp = result.has_value();
}

}  // namespace Telvaro
