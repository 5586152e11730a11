#include <string>

#include "BenchRun.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveKeys.h"
#include "host/native/InstalledPack.h"
#include "host/offscreen/Picture.h"
#include "playtest/session/Session.h"

namespace Telvaro {
namespace {

/// From the pack on disk to the first draw list: all of a launch but the window and the graphics driver.
void StartUp(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        const std::unique_ptr<Engine::AssetPack> pack = Engine::LoadInstalledPack(error);
        if (!pack) return state.SkipWithError(error.c_str());
        for (int page = 0; page < pack->PageCount(); ++page) benchmark::DoNotOptimize(pack->DecodePage(page));

        Session game(*pack);
        if (!game.Launch(error)) return state.SkipWithError(error.c_str());
        Engine::DrawList list;
        game.GetRuntime().Draw(list);
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

/// The same up to the first frame's pixels, once, since a graphics driver only starts cold once.
void FirstFrame(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        const std::unique_ptr<Engine::AssetPack> pack = Engine::LoadInstalledPack(error);
        if (!pack) return state.SkipWithError(error.c_str());

        Session game(*pack);
        Engine::Picture picture;
        if (!game.Launch(error) || !game.Render(picture, error)) return state.SkipWithError(error.c_str());
    }
}
BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The two frames behind the loading screen in which a level replaces another and starts.
void LevelLoad(benchmark::State& state) {
    Session game(Engine::InstalledPackOrExit());
    game.Host.Progress.SetInt(SaveKeys::CurrentLevelNumber, static_cast<int>(state.range(0)));
    game.Options = {.Scene = "level", .TracesLabels = false};
    std::string error;
    if (!game.Launch(error)) return state.SkipWithError(error.c_str());

    for (auto _ : state) {
        Engine::GetScenes().Load(Constants::GAMEPLAY_SCENE_INDEX);
        game.Step();
        game.Step();
    }
}
BENCHMARK(LevelLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Telvaro
