/*
 * Checks the catalogue's campaign and how levels play out from first night to last. Some tests
 * walk the level data itself, counting nights, bosses and doors or pooling units and gear into
 * sets. The others let an idle, greedy or random player loose and then read what the game
 * recorded, such as results, sounds and stored values. Progress is written before Launch where a
 * test needs a certain level.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/data/Catalogue.h"
#include "game/foundation/SaveKeys.h"
#include "playtest/bots/Player.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;

class Campaign : public ScenarioTest {
protected:
    // The option is set in the constructor, so it holds before any test body calls Launch.
    Campaign() { Game.Options.TracesLabels = false; }

    // Only the first wave collection is read, and front() needs the level to have at least one.
    static const std::vector<WaveData>& NightsOf(const WaveProgressionData& level) {
        return level.m_WaveCollection.front().Waves;
    }

    Player Greedy{Game, Player::Style::Greedy};
};

// WaveIndex counts from 0, so a boss at index 9 is noted as night 10. A night adds one entry per
// boss in it, so two bosses on night 10 would give 10, 10, 20, 30 and fail. A DoorUnlockIndex of 0
// or less opens no door.
TEST_F(Campaign, EachOfTenLevelsHasItsWorldThirtyNightsThreeBossesAndThreeDoors) {
    Launch("level");
    int levelCount = 0;
    for (const WaveProgressionData& level : GetCatalogue().Levels) {
        SCOPED_TRACE(++levelCount);
        std::vector<int> bossNights, doors;
        for (const WaveData& night : NightsOf(level)) {
            if (night.DoorUnlockIndex > 0) doors.push_back(night.DoorUnlockIndex);
            for (const auto& entry : night.WaveEnemies) {
                if (entry->EnemyConfig->IsBoss) bossNights.push_back(night.WaveIndex + 1);
            }
        }
        EXPECT_EQ(NightsOf(level).size(), 30u);
        EXPECT_THAT(bossNights, ElementsAre(10, 20, 30));
        EXPECT_THAT(doors, ElementsAre(1, 2, 3));
    }
    EXPECT_EQ(levelCount, 10);
    EXPECT_EQ(GetCatalogue().Worlds.m_Names.size(), 10u);
}

// The catalogue's own test sees to it that its units and gear use every attack and death impact between them.
TEST_F(Campaign, EveryUnitIsMetAndEveryGearCanBeDrawn) {
    Launch("level");
    Progress().SetInt(SaveKeys::CurrentLevelTryCount, 2);
    std::set<const CharacterConfigData*> units;
    // Heroes are matched by type because a night unlocks them without listing them among its
    // enemies. None is kept out of this set, so a unit of type None passes only if it stands in a
    // troop list or a wave.
    std::set<SpecialCharacterType> heroes;
    std::set<GearType> gears;
    for (const WaveProgressionData& level : GetCatalogue().Levels) {
        units.insert(level.FriendlyTroopList.begin(), level.FriendlyTroopList.end());
        for (const WaveData& night : NightsOf(level)) {
            if (night.UnlockSpecial != SpecialCharacterType::None) heroes.insert(night.UnlockSpecial);
            for (const auto& entry : night.WaveEnemies) units.insert(entry->EnemyConfig);
            // Each night is asked five times and the answers are pooled, so a gear needs to turn
            // up in just one of them. Over thirty nights that makes 150 draws a level.
            for (int roll = 0; roll < 5; ++roll) {
                for (const GearType gear : level.ChestProgression->GetGearsByWaveIndex(night.WaveIndex))
                    gears.insert(gear);
            }
        }
    }
    for (const CharacterConfigData& unit : GetCatalogue().Units)
        EXPECT_TRUE(units.contains(&unit) || heroes.contains(unit.SpecialCharacterType)) << unit.Name;
    for (const GearDataSo& gear : GetCatalogue().Gears) EXPECT_TRUE(gears.contains(gear.GearType)) << gear.GearName;
}

TEST_F(Campaign, AnIdlePlayerLosesTheFirstLevelEarly) {
    Play("play idle");
    // ElementsAre with one matcher also demands that exactly one result was traced.
    EXPECT_THAT(Traced("result"), ElementsAre(testing::MatchesRegex("lost night [3-8]")));
}

TEST_F(Campaign, AGreedyPlayerWinsTheFirstLevelWithinThreeTriesAndMeetsBothHeroes) {
    // The loop ends at the first recorded win, so a lucky first try launches the level only once.
    // The asserts stop the test if the bot gets stuck, rather than launching again from a
    // half-finished level.
    for (int tries = 0; tries < 3 && !Recorded().Contains("result won"); ++tries) {
        Launch("level");
        ASSERT_TRUE(Greedy.PlayLevel());
        ASSERT_TRUE(Greedy.LeaveEndScreen());
    }
    EXPECT_EQ(Traced("result").back(), "won night 30");
    for (const char* line : {"sound gear_merge", "sound shotgun", "store vorstag_revealed = 1", "curr_lvl_num = 2"})
        EXPECT_TRUE(Recorded().Contains(line)) << line;
}

TEST_F(Campaign, EveryLaterLevelPlaysItsFirstNight) {
    for (int level = 2; level <= 10; ++level) {
        // The number must be stored before Launch, so that the scene starts on this level.
        Progress().SetInt(SaveKeys::CurrentLevelNumber, level);
        Launch("level");
        // The night is not tried if the day already failed. The trace line is then awaited by
        // level, for instance Level_2:Wave_1:WaveEnd.
        EXPECT_TRUE(Greedy.PlayDay() && Greedy.PlayNight());
        EXPECT_TRUE(Game.Until(fmt::format("Level_{}:Wave_1:WaveEnd", level), 10));
    }
}

TEST_F(Campaign, AMonkeyGetsThroughLevelsAndMenusWithoutAnError) {
    Play("play monkey 900");
    // Both scenes must have been entered; further scenes and repeat visits are allowed.
    EXPECT_THAT(Traced("scene"), testing::IsSupersetOf({"2", "3"}));
}

}  // namespace
}  // namespace Telvaro
