/*
 * Measures what an engine frame costs with a crowd of nodes in the scene: running tweens, active
 * components, inactive objects, and sprites mixed with labels. Each of these benchmarks makes a
 * `BenchRun` first, since the world and the assets are reached through the running engine, then
 * fills the scene with `AddNodes` and hands the frame to `TimeFrames`. `BareTweenLoop` runs
 * without an engine.
 */
#include <vector>

#include "BenchRun.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Long enough that nothing ends while it is measured.
constexpr float Ages = 1e8f;

class Counter : public Component {
    // One addition a frame, so the time measured is mostly the engine's cost of getting here.
    void OnFrame() override { _seconds += Time::Delta(); }

    float _seconds = 0;
};

template <class Setup>
void AddNodes(std::int64_t count, Setup setup) {
    GetWorld().Build([&] {
        Node& parent = GetWorld().SceneRoot().AddChild("Crowd");
        for (int i = 0; i < count; ++i) setup(parent.AddChild("Node"), i);
    });
}

/// The yardstick for `PositionTweens`: the same arithmetic over a plain array.
void BareTweenLoop(benchmark::State& state) {
    struct Motion {
        Vec3 From, To{1, 2, 3}, Position;
        float Duration = Ages;
        // A float would stall: from 524,288 on its steps are 1/16, and adding 1/60 rounds back to
        // the same value.
        double Elapsed = 0;
    };
    std::vector<Motion> motions(static_cast<std::size_t>(state.range(0)));
    TimeFrames(state, state.range(0), [&] {
        for (Motion& motion : motions) {
            motion.Elapsed += BenchFrame;
            const float share = Evaluate(Ease::OutQuad, static_cast<float>(motion.Elapsed) / motion.Duration);
            motion.Position = Lerp(motion.From, motion.To, share);
        }
        // Nothing reads the positions, so without these two calls the compiler could drop the
        // loop's work.
        benchmark::DoNotOptimize(motions.data());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BareTweenLoop)->RangeMultiplier(10)->Range(1'000, 100'000);

void PositionTweens(benchmark::State& state) {
    BenchRun run;
    AddNodes(state.range(0), [](Node& node, int) { Tween::LocalPosition(node, {1, 2, 3}, Ages); });
    TimeFrames(state, state.range(0), [&] { run.Running.Step(BenchFrame); });
}
BENCHMARK(PositionTweens)->RangeMultiplier(10)->Range(1'000, 100'000);

void ActiveComponents(benchmark::State& state) {
    BenchRun run;
    AddNodes(state.range(0), [](Node& node, int) { node.Add<Counter>(); });
    TimeFrames(state, state.range(0), [&] { run.Running.Step(BenchFrame); });
}
BENCHMARK(ActiveComponents)->RangeMultiplier(10)->Range(1'000, 100'000);

void InactiveObjects(benchmark::State& state) {
    BenchRun run;
    GetWorld().SceneRoot().AddChild("Camera").Add<Camera>();
    std::vector<Node*> nodes;
    AddNodes(state.range(0), [&](Node& node, int) {
        node.Add<Counter>();
        node.Add<SpriteRenderer>();
        nodes.push_back(&node);
    });
    // The nodes go through one step while active, so the objects measured have been in use before
    // they are switched off.
    run.Running.Step(BenchFrame);
    for (Node* node : nodes) node->SetActive(false);

    DrawList list;
    // Passing 0 items leaves out the `each` figure. The cost of idle objects is the difference
    // between the runs with 0 and with 10,000 nodes.
    TimeFrames(state, 0, [&] {
        run.Running.Step(BenchFrame);
        run.Running.Draw(list);
    });
}
BENCHMARK(InactiveObjects)->Arg(0)->Arg(10'000);

void MixedSpritesAndLabels(benchmark::State& state) {
    BenchRun run;
    GetWorld().SceneRoot().AddChild("Camera", {0, 0, -10}).Add<Camera>();
    const Sprite* coin = GetAssets().GetSprite("icons/coin");
    AddNodes(state.range(0), [coin](Node& node, int i) {
        // Nodes 0, 4 and 8 become additive sprites, 2 and 6 plain ones, and the odd ones labels,
        // so neighbours always differ in kind.
        if (i % 2 == 0) {
            auto& renderer = node.Add<SpriteRenderer>();
            renderer.m_Sprite = coin;
            renderer.m_Additive = i % 4 == 0;
        } else {
            auto& label = node.Add<Label>();
            label.m_Text = "42";
            label.m_OutlineWidth = 0.1f;
        }
    });

    DrawList list;
    TimeFrames(state, state.range(0), [&] { run.Running.Draw(list); });
    // `Draw` clears the list each time, so this is the count for the last frame alone.
    state.counters["draw calls"] = static_cast<double>(list.Batches.size());
}
BENCHMARK(MixedSpritesAndLabels)->Arg(5'000);

}  // namespace
}  // namespace Engine
