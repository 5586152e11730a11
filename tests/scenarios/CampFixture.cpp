/*
 * Drives the camp for tests that deal, place and fight with gear. StartDay, OpenChest and Deal
 * lead from the launch to a known deck, Place drags a piece, and StartLongNight begins the fight.
 * Meanwhile CheckPlaces runs on the game's steps and fails the test as soon as a piece is lost or
 * is in two places.
 */
#include "scenarios/CampFixture.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/ChestProgressionSo.h"
#include "game/data/GearDb.h"
#include "game/data/WaveProgressionData.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/ProgressionManager.h"

namespace Telvaro {

CampFixture::CampFixture() {
    Game.OnStep.Subscribe(&Game, [this] { CheckPlaces(); });
}

void CampFixture::StartDay() {
    Launch("level");
    Play("until \"sound chest_slide\"");
    // Equal bounds make the chest deal exactly six pieces. This has to be set before the chest is
    // opened.
    ProgressionManager::Instance->GetCurrentWave().ChestProgression->m_ChestCombo = {{0, {{.MinMaxCount = {6, 6}}}}};
}

void CampFixture::OpenChest() {
    Play("wait 0.6; tap Chest; until \"sound gear_take_out\" 1; wait 0.6");
}

std::vector<Gear*> CampFixture::Deal(std::initializer_list<Piece> pieces) {
    StartDay();
    OpenChest();
    // The first dealt pieces are turned into the wanted ones and the others stay as dealt. Nothing
    // checks the end of the deck, so a test may ask for six at most.
    auto gear = Deck().begin();
    for (const Piece& piece : pieces) {
        (*gear++)->Setup(*ChestManager::Instance->m_GearDb->GetGearDataByType(piece.Type), piece.Level, false);
    }
    return Deck();
}

void CampFixture::Place(const Gear& gear, std::string_view target) {
    Play(fmt::format("drag {} {}; wait 0.4", gear.GetNode().Name, target));
}

void CampFixture::StartLongNight() {
    for (WaveDataPerLevel& level : ProgressionManager::Instance->GetCurrentWave().m_WaveCollection) {
        auto& enemies = level.Waves[0].WaveEnemies;
        // The new list is built before it replaces the old one, so the first entry can still
        // supply its enemy.
        enemies = {std::make_shared<WaveEnemy>(WaveEnemy{enemies[0]->EnemyConfig, 1000, {1, 1}})};
    }
    Play("tap Battle");
    // A failure here leaves only this function; the calling test goes on.
    ASSERT_TRUE(Game.Until([] { return CombatManager::Instance->IsCombatRunning; }, 10));
}

const std::vector<Gear*>& CampFixture::Deck() {
    return ChestManager::Instance->Deck();
}

Loadout& CampFixture::Door(int number) {
    // Doors are numbered from 1 and children from 0, so Door(1) is the first child.
    return *LoadoutsManager::Instance->GetNode().Children()[number - 1]->Get<Loadout>();
}

GearCell& CampFixture::Cell(std::string_view name) {
    return *LoadoutsManager::Instance->GetNode().Find(name)->Get<GearCell>();
}

void CampFixture::CheckPlaces() {
    // There is nothing to check before the chest's manager exists, and after a failure the same
    // message would be repeated at every step.
    if (!ChestManager::Instance || HasFailure()) return;
    const auto& queue = ChestManager::Instance->FreeGears();
    std::vector<const Gear*> placed(queue.begin(), queue.end());
    placed.insert(placed.end(), Deck().begin(), Deck().end());
    for (const GearCell* cell : LoadoutsManager::Instance->GetNode().GetAllInChildren<GearCell>()) {
        placed.push_back(cell->GetGear());
    }

    for (const Gear* gear : ChestManager::Instance->GetNode().GetAllInChildren<Gear>()) {
        const auto places = std::count(placed.begin(), placed.end(), gear);
        // A piece both in the deck and in a cell counts 2 and fails. A count of 0 is allowed only
        // while the piece is held.
        EXPECT_TRUE(places == 1 || (places == 0 && gear->IsHeld())) << gear->GetNode().Name << " is in " << places;
    }
}

}  // namespace Telvaro
