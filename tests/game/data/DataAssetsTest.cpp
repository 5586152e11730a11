/*
 * Runs gear, chests, waves, stats, ladders, powerups and leagues through small tables of inputs
 * and expected answers. Several tests write a number into Progress() under a save key and then
 * call the asset, so that saved value is shared state and must be in place before the asset reads
 * it. Random results are drawn repeatedly and judged by their shares or by facts that hold on
 * every draw.
 */
#include <climits>

#include <gmock/gmock.h>

#include "../GameTest.h"
#include "game/foundation/SaveKeys.h"

namespace Telvaro {

namespace {

using DataAssetsTest = GameTest;
using testing::ElementsAre;

TEST_F(DataAssetsTest, AGearsCodeDecidesItsKind) {
    const struct {
        GearType Code;
        BuffType Buff;
        Tier Rarity;
        GearCategory Slot;
    } cases[] = {
        {GearType::None, BuffType::Offense, Tier::BASIC, GearCategory::None},
        {GearType::SkullWand, BuffType::Offense, Tier::RARE, GearCategory::Weapon},
        {GearType::Dreadnought, BuffType::Defense, Tier::EPIC, GearCategory::Shield},
        {GearType::DeathHood, BuffType::Defense, Tier::RARE, GearCategory::Helmet},
        {GearType{4000}, BuffType::Special, Tier::BASIC, GearCategory::Special},
        {GearType::S_AttackSpeedBoost, BuffType::Special, Tier::ULTRA, GearCategory::Special},
    };
    for (const auto& [code, buff, rarity, slot] : cases) {
        GearDataSo gear{.GearType = code};
        gear.SyncValues();
        EXPECT_EQ(std::tie(gear.BuffType, gear.GearTier, gear.GearCategory), std::tie(buff, rarity, slot))
            << NameOf(code);
    }

    const GearDataSo axe{
        .GearType = GearType::KitchenAxe, .m_Description = "_value_ or _value_", .PerLevelIncrement = 2};
    EXPECT_EQ(axe.GetName(), "KitchenAxe");
    // Level 3 times an increment of 2 gives 6, and both placeholders are replaced, not just the
    // first.
    EXPECT_EQ(axe.GetDescription(3), "6 or 6");
}

TEST_F(DataAssetsTest, TheGearDatabaseFallsBackOnBasic) {
    GearDb database = GetCatalogue().GearDatabase;
    database.AllTiers.erase(Tier::ULTRA);
    // Comparing addresses shows that the accent is the stored BASIC entry itself, not an equal
    // copy.
    EXPECT_EQ(&database.GetTierAccent(Tier::ULTRA), &database.AllTiers[Tier::BASIC]);
    EXPECT_EQ(database.GetRandomGearTypeByTier(Tier::RARE, BuffType::Special).GearTier, Tier::BASIC);
}

TEST_F(DataAssetsTest, AChestFollowsItsEntriesAndTheLastServesLaterWaves) {
    Progress().SetInt(SaveKeys::CurrentLevelTryCount, 2);
    // The first entry covers wave 5 and is empty. Wave 7 lies past it and gets the last entry,
    // although that entry's number is 0. The {0, 0} row deals nothing, so the first gear is
    // Defense, not Special.
    ChestProgressionSo chest{
        .m_GearDb = &GetCatalogue().GearDatabase,
        .m_ProbabilityTable = {{Tier::BASIC, 1}, {Tier::RARE, 1}, {Tier::EPIC, 1}},
        .m_ChestCombo = {{5, {}},
                         {0, {{{0, 0}, BuffType::Special}, {{2, 2}, BuffType::Defense}, {{3, 3}, BuffType::Special}}}}};

    EXPECT_TRUE(chest.GetGearsByWaveIndex(5).empty());
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<GearType> gears = chest.GetGearsByWaveIndex(7);
        ASSERT_EQ(gears.size(), 3u);
        EXPECT_EQ(GearDataSo::GetBuffType(gears[0]), BuffType::Defense);
        EXPECT_EQ(GearDataSo::GetTier(gears[0]), GearDataSo::GetTier(gears[1]));
        EXPECT_EQ(GearDataSo::GetTier(gears[2]), Tier::ULTRA);
    }
}

TEST_F(DataAssetsTest, TriesAdmitAndFavourBetterTiers) {
    const ChestProgressionSo chest{
        .m_GearDb = &GetCatalogue().GearDatabase,
        .m_ProbabilityTable = {{Tier::BASIC, 70, -5}, {Tier::RARE, 20, 0}, {Tier::EPIC, 10, 5}, {Tier::ULTRA, 99, 0}},
        .m_ChestCombo = {{0, {ChestData{}}}}};
    // A weight is the second number plus twice the tries times the third, and not below zero. One
    // try admits BASIC and RARE: 60 against 20, so 0.75 and 0.25. Two tries admit EPIC as well:
    // 50, 20 and 30. At 17 BASIC has run out and 20 stands against 180. ULTRA stays out despite
    // its 99.
    const std::pair<int, std::array<double, 3>> sharesByTries[] = {{-4, {1, 0, 0}},      {0, {1, 0, 0}},
                                                                   {1, {0.75, 0.25, 0}}, {2, {0.5, 0.2, 0.3}},
                                                                   {17, {0, 0.1, 0.9}},  {INT_MAX, {0, 0, 1}}};

    constexpr int Draws = 2000;
    for (const auto& [tries, shares] : sharesByTries) {
        Progress().SetInt(SaveKeys::CurrentLevelTryCount, tries);
        std::array<double, 3> drawn{};
        for (int i = 0; i < Draws; ++i) {
            drawn.at(static_cast<int>(GearDataSo::GetTier(chest.GetGearsByWaveIndex(0)[0]))) += 1.0 / Draws;
        }
        // Over 2000 draws one standard deviation is about 0.011 at most, so 0.04 leaves room for
        // chance.
        EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(0.04), shares)) << tries << " tries";
    }
}

TEST_F(DataAssetsTest, WavesArePickedByLevelAndStopAtTheLast) {
    const auto shared = std::make_shared<WaveEnemy>();
    WaveProgressionData data;
    data.m_WaveCollection = {{.Waves = {{.WaveEnemies = {shared}}}},
                             {.Waves = {{.WaveEnemies = {shared, std::make_shared<WaveEnemy>()}},
                                        {.DoorUnlockIndex = 2},
                                        {.DoorUnlockIndex = 2}}}};
    EXPECT_EQ(data.GetFullEnemySet().size(), 2u);

    // Levels below 1 count as 1, and levels past the end use the last collection. The threshold is
    // five times the level, so 7 gives 35, and it stops at INT_MAX instead of overflowing.
    const struct { int Level, Waves, Threshold; } cases[] = {{-1, 1, 5}, {1, 1, 5}, {7, 3, 35}, {INT_MAX, 3, INT_MAX}};
    for (const auto& [level, waves, threshold] : cases) {
        Progress().SetInt(SaveKeys::CurrentLevelNumber, level);
        data.InitWave();
        // InitWave leaves the cursor before the first wave, so even a one-wave level answers false
        // once. Proceeding past the last wave returns true and keeps the index.
        for (int wave = 0; wave < waves; ++wave) EXPECT_FALSE(data.IsLastWave() || data.ProceedToNextWave());
        EXPECT_TRUE(data.IsLastWave() && data.ProceedToNextWave());
        EXPECT_EQ(data.GetCurrentWaveIndex(), waves - 1);
        EXPECT_EQ(data.GetCurrentThreshold(), threshold);
    }
    // The answer is a wave index. Waves 1 and 2 both unlock door 2 and the earlier wins; a door
    // without a wave gives -1.
    EXPECT_THAT((std::vector{data.FindDoorIndex(0), data.FindDoorIndex(1), data.FindDoorIndex(2)}),
                ElementsAre(-1, -1, 1));
}

TEST_F(DataAssetsTest, AStatKeepsItsBaseAndForgetsItsBonus) {
    StatData stat;
    stat.Id = "luck";
    stat.DefaultValue = 3;
    Progress().SetString("luck_save_data", "plenty");
    stat.Initialize();
    EXPECT_EQ(Progress().GetFloat("luck_save_data"), 3);

    Vec2 heard;
    stat.OnTemporaryBonusAdd.Subscribe(&Listener, [&](float before, float after) { heard = {before, after}; });
    stat.UpgradeStatPermanently(5);
    // The permanent upgrade replaced the base of 3 with 5, so a bonus of 2 is heard as 5 to 7. The
    // next Initialize drops the bonus and keeps the 5.
    stat.TemporaryAddToStat(2);
    EXPECT_EQ(heard, Vec2(5, 7));
    stat.Initialize();
    EXPECT_EQ(stat.Value(), 5);

    stat.OnStatUpdated.Subscribe(&Listener, [](float, float) { ADD_FAILURE() << "A reset drops upgrade listeners"; });
    // The listener on OnTemporaryBonusAdd survives the reset and hears 4 to 5 below.
    stat.ResetToDefault();
    EXPECT_EQ(Progress().GetFloat("luck_save_data"), 3);
    stat.UpgradeStatPermanently(4);
    stat.TemporaryAddToStat(1);
    EXPECT_EQ(heard, Vec2(4, 5));
}

TEST_F(DataAssetsTest, ALadderIsClampedToItsStepsAndHarmlessWhenFinished) {
    PermaUpgradeSO& ladder = GetCatalogue().Ladders[0];
    // The cost starts at 50 and grows by 25, the gain starts at 1 and grows by 0.5, so the second
    // step costs 75 and adds 1.5. A stored -2 counts as level 0.
    ladder.SetupUpgrades(3, 50, 25, 1, 0.5f);
    const struct {
        int Stored, Level, Paid;
        float Added;
    } cases[] = {{-2, 1, 50, 1}, {1, 2, 75, 1.5f}, {3, 3, 0, 0}, {INT_MAX, 3, 0, 0}};

    for (const auto& [stored, level, paid, added] : cases) {
        Progress().SetInt(ladder.m_DataSaveKey, stored);
        ladder.Initialize();
        ladder.Currency->DeductFromAccount(INT_MAX);
        EXPECT_FALSE(ladder.CanBuyNextUpgrade());
        ladder.Currency->AddToAccount(75);
        const float base = ladder.StatToUpgrade->BaseValue;
        EXPECT_EQ(ladder.GetCurrentCost(), paid);
        EXPECT_EQ(ladder.CanBuyNextUpgrade(), paid > 0);

        ladder.Upgrade();
        ladder.Initialize();
        EXPECT_EQ(ladder.CurrentLevel(), level);
        EXPECT_EQ(ladder.Currency->CurrencyInAccount(), 75 - paid);
        EXPECT_FLOAT_EQ(ladder.StatToUpgrade->BaseValue, base + added);
    }
}

TEST_F(DataAssetsTest, APowerupWritesItsTexts) {
    StatData stat;
    stat.BaseValue = 0.05f;
    PowerupData powerup{.Name = "Armor",
                        .Bonus = 0.104f,
                        .Cooldown = 8,
                        .Details = "_value_% every _cd_",
                        .ViewUnit = "%",
                        .ViewUnitMultiplier = 100,
                        .RoundToInt = true};
    EXPECT_EQ(powerup.GetBonusValueAsString(), "");
    EXPECT_EQ(powerup.GetDetails(), "_value_% every 8s");

    powerup.Stat = &stat;
    // 0.104 times 100 is 10.4, rounded to 10 here. GetDetails(true) adds the bonus to the base of
    // 0.05 and shows 15.4 unrounded.
    EXPECT_EQ(powerup.GetBonusValueAsString(), "+10% Armor");
    EXPECT_EQ(powerup.GetDetails(), "5% every 8s");
    EXPECT_EQ(powerup.GetDetails(true), "15.4% every 8s");
}

TEST_F(DataAssetsTest, ALeagueDealsAndMovesItsRows) {
    NamesDB names{.PlayerName = "*"};
    names.AddNames(" A  B C D ");
    LeagueDataSO league;
    league.m_NamesDB = &names;
    league.m_AvatarsDB = &GetCatalogue().Avatars;
    const auto table = [&league] {
        std::string text;
        for (const RankData& row : league.RankDataStorage()) text += std::to_string(row.Number) + row.Username;
        return text;
    };

    league.CreateNewRanking(5, 3);
    // Rank 4 does not fit into 3 rows, so the five-row table stands. The player takes the place of
    // C, and after D the names start again at A.
    league.CreateNewRanking(3, 4);
    EXPECT_EQ(table(), "1A2B3*4D5A");
    league.ResetExistingRanking();
    EXPECT_EQ(table(), "1A2B3C4D5*");
    // Rank 2 moves the player up and pushes B, C and D down. The later 4 and 0 change nothing.
    for (const int rank : {2, 4, 0}) league.MovePlayerData(rank);
    EXPECT_EQ(table(), "1A2*3B4C5D");
    EXPECT_EQ(league.GetRank(2)->Avatar, GetCatalogue().Avatars.PlayerAvatar);
    EXPECT_EQ(league.GetRank(6), nullptr);

    league.CreateNewRanking(2, 0);
    EXPECT_EQ(table(), "1A2B");
}

}  // namespace

}  // namespace Telvaro
