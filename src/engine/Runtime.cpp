/*
 * Owns the engine's subsystems in one `Systems` object and drives them. `Step` moves the game on
 * by a frame in a fixed order, from sounds and touches through hooks, tweens, animators and
 * contacts to destruction, scene changes and layout; `Draw` then turns the resulting state into a
 * draw list. The free `Get...` functions reach the same object through the `current` pointer,
 * which the constructor sets and the destructor clears, so they need a live runtime.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/Pointer.h"

namespace Engine {

// The order of the members matters: they are destroyed in reverse, so the world goes first, while
// the systems declared above it still exist.
struct Runtime::Systems : Object {
    explicit Systems(const Platform& platform) : Host(platform), Sounds(platform.Assets, platform.Sound) {}

    Platform Host;
    Audio Sounds;
    Screen Display;
    Tweens Timelines;
    Physics Boxes;
    WorldView View;
    Overlay DebugText;
    ActiveList<Animator> Animators;
    Pointer Finger;
    Scenes SceneList;
    World Objects;
};

namespace {

Runtime::Systems* current = nullptr;

}  // namespace

Runtime::Runtime(const Platform& platform, std::uint64_t seed) : _systems(std::make_unique<Systems>(platform)) {
    assert(!current);
    // The systems are already built at this point, so their constructors cannot use the `Get...`
    // functions.
    current = _systems.get();
    Time::Reset();
    Random::Seed(seed);
    Tween::WarnOnInactiveTarget(platform.Machine.IsEditor);
    // Looping sounds do not carry over from one scene to the next.
    _systems->SceneList.OnSceneChange.Subscribe(_systems.get(), [](int) { GetAudio().StopLoops(); });
}

Runtime::~Runtime() {
    // `current` is a plain pointer and stays set through both of these steps, so code that runs
    // while objects go away can still call the `Get...` functions.
    _systems->Objects.Clear();
    _systems.reset();
    current = nullptr;
}

void Runtime::SetScreen(int width, int height, Insets unsafe) {
    Screen& screen = _systems->Display;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A repeated report of the same size raises no event and lays nothing out again.
    if (width == screen.Width && height == screen.Height && unsafe == screen.Unsafe) return;
    screen.Width = width;
    screen.Height = height;
    screen.Unsafe = unsafe;
    screen.OnResize.Raise();
    for (Canvas* canvas : Canvas::All()) canvas->Layout();
}

void Runtime::QueueTouch(const Touch& touch) {
    _systems->Finger._queue.emplace_back(touch);
}

void Runtime::CancelTouches() {
    _systems->Finger.Cancel();
}

void Runtime::ToggleDebugConsole() {
    if (auto* console = _systems->Objects.Find<DebugConsole>()) console->Toggle();
}

void Runtime::Step(float seconds) {
    Systems& systems = *_systems;
    // Written as a comparison so that NaN becomes 0 too, not just negative lengths: NaN > 0 is
    // false.
    seconds = seconds > 0 ? seconds : 0;
    Time::Advance(seconds);
    // Debug lines last for one frame. They are cleared before the hooks run, so those added during
    // this step are still there for `Draw`.
    systems.DebugText._lines.clear();
    systems.Sounds.Step(seconds);

    // Touches come before the frame hooks, so input already counts in the frame that handles it.
    systems.Finger.HandleQueue();
    systems.Objects.RunFirstFrameHooks();
    systems.Objects.RunFrameHooks();
    systems.Timelines.Step(Time::Delta());
    systems.Animators.ForEach([](Animator& animator) { animator.Step(Time::Delta()); });
    systems.Boxes.RaiseContacts();
    systems.Objects.FinishDestruction();
    systems.SceneList.EndFrame();
    // Layout comes last, so that `Draw` sees what this step, a scene change included, did to the
    // canvases.
    for (Canvas* canvas : Canvas::All()) canvas->Layout();
}

void Runtime::Draw(DrawList& list) {
    const Camera* camera = Camera::Main();
    list.Background = camera ? camera->m_Background : Colors::Black;
    list.Vertices.clear();
    list.Batches.clear();

    Painter painter(list);
    // Without a camera the world is left out, but the canvases and the debug text are still drawn,
    // on a black background.
    if (camera) _systems->View.Draw(*camera, painter);
    for (const Canvas* canvas : Canvas::All()) canvas->Draw(painter);
    _systems->DebugText.Draw(painter);
}

void Log::Write(LogLevel level, std::string_view line) {
    // Logging also works with no runtime alive, as when the pack fails to load before one is made;
    // the line then goes to stderr.
    if (current) return current->Host.Lines.Write(level, line);
    // The length is passed along because a `string_view` need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const AssetPack& GetAssets() {
    return current->Host.Assets;
}
Store& GetStore() {
    return current->Host.Progress;
}
Vibration& GetVibration() {
    return current->Host.Motor;
}
Analytics& GetAnalytics() {
    return current->Host.Reports;
}
Clock& GetClock() {
    return current->Host.WallClock;
}
Device& GetDevice() {
    return current->Host.Machine;
}
Audio& GetAudio() {
    return current->Sounds;
}
Screen& GetScreen() {
    return current->Display;
}
Tweens& GetTweens() {
    return current->Timelines;
}
Physics& GetPhysics() {
    return current->Boxes;
}
WorldView& GetWorldView() {
    return current->View;
}
Overlay& GetOverlay() {
    return current->DebugText;
}
ActiveList<Animator>& GetPlayingAnimators() {
    return current->Animators;
}
Pointer& GetPointer() {
    return current->Finger;
}
Scenes& GetScenes() {
    return current->SceneList;
}
World& GetWorld() {
    return current->Objects;
}

}  // namespace Engine
