/*
 * Sorts each stepped frame into one place and adds up the time and the visits there, in a form
 * that lets the sums of many runs be joined.
 */
#include "soak/Coverage.h"

#include <utility>

#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "game/foundation/Constants.h"
#include "game/level/flow/CombatManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ShopUi.h"
#include "game/shell/SystemRoot.h"
#include "playtest/session/LevelResult.h"

namespace Telvaro {

namespace {

// The first match wins, so the order matters: the shop counts as `Shop` whether it covers the menu
// or a level, and an end screen decides before the combat flag is asked.
Coverage::Place CurrentPlace() {
    const int scene = Engine::GetScenes().ActiveIndex();
    if (scene <= Constants::SPLASH_SCENE_INDEX || SceneLoader::Instance().IsLoading()) return Coverage::Loading;
    if (SystemRoot::Instance().m_ShopUi->IsShown()) return Coverage::Shop;
    if (scene == Constants::MAIN_MENU_SCENE_INDEX) return Coverage::Menu;
    if (scene != Constants::GAMEPLAY_SCENE_INDEX) return Coverage::Workbench;
    if (const auto result = LevelResult::OnScreen()) return result->Won ? Coverage::Victory : Coverage::Defeat;
    return CombatManager::Instance->IsCombatRunning ? Coverage::Night : Coverage::Day;
}

}  // namespace

void Coverage::CountFrame(double seconds) {
    const Place place = CurrentPlace();
    Seconds[place] += seconds;
    // A visit is counted on arrival only, so day, loading, day makes two visits to `Day`. `Last`
    // starts at `PlaceCount`, which is no place, so the first frame counts as an arrival too.
    if (std::exchange(Last, place) != place) ++Visits[place];
}

void Coverage::Add(const Coverage& other) {
    for (int place = 0; place < PlaceCount; ++place) {
        Seconds[place] += other.Seconds[place];
        Visits[place] += other.Visits[place];
    }
}

std::string Coverage::Text() const {
    std::string text;
    // Starts at `Day` to leave out `Loading`.
    for (int place = Day; place < PlaceCount; ++place) {
        if (Visits[place] > 0) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", Names[place], Visits[place]);
    }
    return text;
}

}  // namespace Telvaro
