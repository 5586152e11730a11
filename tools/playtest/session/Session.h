#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/headless/HeadlessPlatform.h"

namespace Engine {
class OffscreenRenderer;
struct Picture;
}  // namespace Engine

namespace Telvaro {

struct SessionOptions {
    /// Empty to launch as the game does.
    std::string Scene;
    std::uint64_t Seed = 1;
    int Width = 1080;
    int Height = 1920;
    Engine::Insets Unsafe;
    int Fps = 60;
    /// The "seen" lines, without which a session steps faster and `Until` finds no new labels.
    bool TracesLabels = true;
};

/// The real game with a fixed frame time and no window. One session at a time may be running.
class Session : public Engine::Object {
public:
    /// How long a wait for something lasts unless it is told otherwise, in seconds.
    static constexpr float Patience = 120;

    /// Read at each launch.
    SessionOptions Options;
    /// The store, the trace, the clock and the device, which all outlast a launch.
    Engine::HeadlessPlatform Host;
    /// Raised after each frame, for whatever keeps watch on the game.
    Engine::Event<> OnStep;

    explicit Session(const Engine::AssetPack& assets);
    ~Session() override;

    /// Ends the run before, if any, and steps the frame that builds the first scene.
    bool Launch(std::string& error);
    void Quit();
    bool IsRunning() const { return _runtime.has_value(); }
    Engine::Runtime& GetRuntime() { return *_runtime; }

    void Step();
    /// Steps for a time. After `Wait` the trace lines so far are no longer new to `Until`; after `Pass` they are.
    void Wait(float seconds);
    void Pass(float seconds);
    /// Steps until the condition holds; false if it still doesn't after that time.
    bool Until(const std::function<bool()>& condition, float seconds = Patience);
    /// Steps until a visible label or a new trace line contains the text. A line is new if it came after the last wait.
    bool Until(std::string_view text, float seconds = Patience);

    /// Each of these queues a touch, in screen pixels, and steps one frame.
    void Send(const Engine::Touch& touch);
    void Press(Engine::Vec2 position) { Send({Engine::Touch::Phase::Began, position}); }
    void Move(Engine::Vec2 position) { Send({Engine::Touch::Phase::Moved, position}); }
    void Release() { Send({Engine::Touch::Phase::Ended, _lastTouch}); }
    void Cancel() { Send({Engine::Touch::Phase::Cancelled, _lastTouch}); }
    void Tap(Engine::Vec2 position);
    /// Presses, moves over several frames as a finger would, and releases.
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    /// The last frame from the real renderer; false, with the reason in `error`, where there is no GL.
    bool Render(Engine::Picture& picture, std::string& error);

private:
    long FramesIn(float seconds) const;
    void TraceNewLabels();
    void TraceResult();

    const Engine::AssetPack& _assets;
    std::optional<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::OffscreenRenderer> _renderer;
    Engine::Vec2 _lastTouch;
    std::size_t _firstNewLine = 0;
    long _framesUntilLook = 0;
    std::vector<std::string> _seenTexts;
    bool _isEndScreenUp = false;
};

}  // namespace Telvaro
