#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/scene/World.h"
#include "playtest/headless/HeadlessPlatform.h"
#include "support/ErrorWatch.h"

namespace Engine {

/// A fresh runtime with the real assets, no scene and no window. An error line fails the test unless it is taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    Runtime& GetRuntime() { return *_runtime; }
    Node& Root() { return GetWorld().SceneRoot(); }
    /// Ends the run and begins another with the same store.
    void Restart(std::uint64_t seed = 1);

    void Step(float seconds = 1 / 60.f) { _runtime->Step(seconds); }
    /// Steps the whole number of frames that comes nearest to the time.
    void Run(float seconds, int fps = 60);

    /// Each of these queues a touch, in screen pixels, and steps one frame.
    void Press(Vec2 position) { Send(Touch::Phase::Began, position); }
    void Move(Vec2 position) { Send(Touch::Phase::Moved, position); }
    void Release(Vec2 position) { Send(Touch::Phase::Ended, position); }
    void Tap(Vec2 position);

    /// The details of the trace's lines of one kind: "sound", "vibrate", "analytics", "store" or "log".
    std::vector<std::string> Traced(std::string_view kind) const { return Host.Recorded.Details(kind); }
    /// The error lines since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return _errors.Take(); }

    HeadlessPlatform Host;

private:
    void Send(Touch::Phase phase, Vec2 position);

    ErrorWatch _errors{Host.Recorded};
    std::optional<Runtime> _runtime;
};

}  // namespace Engine
