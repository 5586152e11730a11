#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchRun.h"
#include "engine/graphics/DrawList.h"
#include "game/foundation/SaveKeys.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "playtest/bots/Player.h"
#include "playtest/session/Session.h"

namespace Telvaro {
namespace {

/// The last level, on a late try, with a base that cannot fall: the most that the game ever has to do.
struct HardestLevel {
    Session Game{Engine::InstalledPackOrExit()};
    Player Greedy{Game, Player::Style::Greedy};

    bool Launch(benchmark::State& state) {
        Engine::Store& progress = Game.Host.Progress;
        progress.SetInt(SaveKeys::CurrentLevelNumber, 10);
        progress.SetInt(SaveKeys::CurrentLevelTryCount, 6);
        Game.Options = {.Scene = "level", .TracesLabels = false};
        Game.Host.RecordsSounds = false;
        std::string error;
        if (!Game.Launch(error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        Game.Wait(1);
        CombatManager::Instance->PlayerHp->Init(100'000);
        return true;
    }

    void PlayFirstTwentyNights() {
        for (int night = 1; night <= 20 && Greedy.PlayDay(); ++night) Greedy.PlayNight();
    }
};

/// Watches the frames in which a fight runs from start to finish, and tells what each allocated.
class FightWatch : public Engine::Object {
public:
    FightWatch(Session& game, std::function<void(std::size_t allocations)> onFrame) : _onFrame(std::move(onFrame)) {
        game.OnStep.Subscribe(this, &FightWatch::Look);
    }

private:
    void Look() {
        const bool isFighting = CombatManager::Instance->IsCombatRunning;
        if (isFighting && _wasFighting) _onFrame(AllocationCount() - _allocations);
        _wasFighting = isFighting;
        _allocations = AllocationCount();
    }

    std::function<void(std::size_t)> _onFrame;
    bool _wasFighting = false;
    std::size_t _allocations = 0;
};

void ThirtyNightsWithoutDrawing(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        HardestLevel level;
        if (!level.Launch(state)) return;
        const std::optional<LevelResult> result = level.Greedy.PlayLevel();
        if (!result || !result->Won) return state.SkipWithError("the level was not played to its end");
        gameSeconds += Time::Now();
    }
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(ThirtyNightsWithoutDrawing)->Unit(benchmark::kMillisecond);

/// Steps, and fills the draw list for, every frame of the last ten nights' fights.
void BusiestNights(benchmark::State& state) {
    HardestLevel level;
    if (!level.Launch(state)) return;
    level.PlayFirstTwentyNights();

    Engine::DrawList list;
    std::size_t drawCalls = 0, quads = 0, units = 0;
    std::vector<double> microseconds;
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart = Clock::now();
    const FightWatch watch(level.Game, [&](std::size_t) {
        level.Game.GetRuntime().Draw(list);
        const Clock::time_point now = Clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(now - frameStart).count());
        frameStart = now;
        const CombatManager& combat = *CombatManager::Instance;
        drawCalls = std::max(drawCalls, list.Batches.size());
        quads = std::max(quads, list.Vertices.size() / 4);
        units = std::max(units, combat.ActivePlayerCharacters.size() + combat.ActiveEnemyCharacters.size());
    });
    for (auto _ : state) level.Greedy.PlayLevel();
    if (microseconds.empty()) return state.SkipWithError("no night was fought");

    std::sort(microseconds.begin(), microseconds.end());
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
    state.counters["most_quads"] = static_cast<double>(quads);
    state.counters["most_units"] = static_cast<double>(units);
    state.counters["median_frame_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_frame_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(BusiestNights)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Counts what the last ten nights' fights allocate: movement, search, area queries, projectiles and all the rest.
/// The two frames in which an enemy arrives are counted apart, since a pooled unit subscribes on its first outing.
void WarmFights(benchmark::State& state) {
    HardestLevel level;
    if (!level.Launch(state)) return;
    level.PlayFirstTwentyNights();

    std::size_t frames = 0, atArrivals = 0, otherwise = 0, enemiesSoFar = 0, linesSoFar = 0, lastArrival = 0;
    const FightWatch watch(level.Game, [&](std::size_t allocations) {
        const CombatManager& combat = *CombatManager::Instance;
        const std::size_t enemies = combat.ActiveEnemyCharacters.size() + combat.TotalEnemyDeathInWave;
        ++frames;
        if (std::exchange(enemiesSoFar, enemies) < enemies) lastArrival = frames;
        // What the trace spends on a line of its own is not the game's.
        const std::size_t lines = level.Game.Host.Recorded.Lines().size();
        if (std::exchange(linesSoFar, lines) < lines) return;
        (frames <= lastArrival + 1 ? atArrivals : otherwise) += allocations;
    });
    for (auto _ : state) level.Greedy.PlayLevel();
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(otherwise);
    state.counters["allocations_at_arrivals"] = static_cast<double>(atArrivals);
}
BENCHMARK(WarmFights)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Telvaro
