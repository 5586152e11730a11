/*
 * Fills the whole save with one absurd value after another and plays through the menu, a stretch
 * of the game and a lost fight each time. A watchdog looks on during all the rounds.
 */
#include <gmock/gmock.h>

#include "ScenarioTest.h"
#include "game/foundation/SaveKeys.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "playtest/bots/Player.h"
#include "soak/PlayOn.h"
#include "soak/Saves.h"
#include "soak/Watchdog.h"

namespace Telvaro {
namespace {

using AbsurdSaveTest = ScenarioTest;

TEST_F(AbsurdSaveTest, WhateverEveryKeyHoldsTheMenuAndTheLevelCanBePlayed) {
    Game.Options = {.Fps = 20, .TracesLabels = false};
    Launch("menu");
    const std::vector<std::string> keys = Saves::Keys();
    const Watchdog watchdog(Game);

    for (const Engine::Store::Value& value : Saves::AbsurdValues()) {
        // The doors' keys depend on the level's number, so an absurd one hides theirs.
        for (const bool sparesLevel : {false, true}) {
            SCOPED_TRACE(Engine::HeadlessPlatform::Describe(value) + (sparesLevel ? " in level 1" : ""));
            Engine::Store::Values save;
            for (const std::string& key : keys) save[key] = value;
            // This must follow the loop, which gives the level's number the absurd value as well.
            if (sparesLevel) save[std::string(SaveKeys::CurrentLevelNumber)] = 1;
            // The values are swapped between quitting and launching, so the next launch starts
            // from them.
            Game.Quit();
            Progress().Replace(save);

            Launch("menu");
            Play("wait 1; tap TalentsTab; wait 1; tap GearTab; wait 1; tap BattleTab; wait 1");
            Play("tap Daily; wait 1; tap Close; wait 1; tap CoinsPlus; wait 1; tap ShopClose; wait 1; tap Upgrades");
            ASSERT_TRUE(PlayOn(Game));

            // The reward for a defeat is reckoned from stored numbers too.
            Player player(Game, Player::Style::Idle);
            ASSERT_TRUE(player.PlayDay() && Game.Until([] { return CombatManager::Instance->IsCombatRunning; }));
            // Striking the player directly brings the defeat about without waiting for enemies to
            // do it.
            CombatManager::Instance->PlayerHp->TakeDamage(1000);
            ASSERT_TRUE(Game.Until("result lost") && player.LeaveEndScreen());
            ASSERT_EQ(watchdog.Fault(), "");
        }
    }
    // A stored key missing from the list would have escaped the test, so the list must be extended
    // when the game gains a key.
    for (const auto& [key, value] : Progress().All()) EXPECT_THAT(keys, testing::Contains(key));
}

}  // namespace
}  // namespace Telvaro
