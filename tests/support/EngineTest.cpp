/*
 * Drives a runtime frame by frame for tests, with touches queued ahead of the frame that handles
 * them.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "host/native/InstalledPack.h"

namespace Engine {

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart(std::uint64_t seed) {
    // The old runtime is destroyed before the new one is built; Host outlives both.
    _runtime.emplace(Host.Services(InstalledPackOrExit()), seed);
}

void EngineTest::Run(float seconds, int fps) {
    const auto rate = static_cast<float>(fps);
    for (long frames = std::lround(seconds * rate); frames > 0; --frames) Step(1 / rate);
}

void EngineTest::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void EngineTest::Send(Touch::Phase phase, Vec2 position) {
    _runtime->QueueTouch({phase, position});
    Step();
}

}  // namespace Engine
