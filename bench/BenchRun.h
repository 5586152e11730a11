#pragma once

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetPack.h"
#include "host/native/InstalledPack.h"
#include "playtest/headless/HeadlessPlatform.h"

namespace Engine {

inline constexpr float BenchFrame = 1 / 60.f;

/// The engine with nothing in it.
struct BenchRun {
    HeadlessPlatform Host;
    Runtime Running{Host.Services(InstalledPackOrExit()), 1};
};

/// Times `frame` once it is warm, and reports how often it allocated and what it cost for each of `items`.
template <class Frame>
void TimeFrames(benchmark::State& state, std::int64_t items, Frame frame) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (items == 0) return;
    state.counters["each"] = {static_cast<double>(items),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

}  // namespace Engine
