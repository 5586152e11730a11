/*
 * Tests the reading of game data, first as shipped and then with one file swapped for a text of
 * the test's own. FaultsWith reads the whole set and returns the faults, while the catalogue it
 * filled stays in _read for a closer look. The level tests start from SmallLevel, either as it
 * stands or with one piece changed. Faults are plain text, so the tests match parts of them.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/AssetPack.h"
#include "game/data/loading/ReadCatalogue.h"
#include "game/foundation/Helper.h"
#include "support/EngineTest.h"

namespace Telvaro {

namespace {

using testing::Contains;
using testing::HasSubstr;

class CatalogueTest : public Engine::EngineTest {
protected:
    /// The faults of the shipped data, with one file replaced.
    std::vector<std::string> FaultsWith(const std::string& file, std::string_view text) {
        DataReader::Files files = Engine::GetAssets().DataFiles();
        // Adds the file when its name is not among the shipped ones, which is how an unknown file
        // gets in.
        files[file] = text;
        DataReader reader(files);
        // A new catalogue for each call keeps what an earlier text left behind from mixing with
        // this one.
        _read = std::make_unique<Catalogue>();
        ReadCatalogue(reader, *_read);
        return reader.Finish();
    }

    std::unique_ptr<Catalogue> _read;
};

constexpr std::string_view SmallLevel = R"(troops = ["footman", "ranger", "brute", "monk"]
[nights]
1 = { enemies = [["goblin", [2, 3], 4, [1, 2.5]]], door = 1 }
2 = { enemies = [["lich", 1, 0, 0]], hero = "Vorstag" }
3 = { enemies = [["rat", 1, 0, 0]] }
[chest]
tiers = [{ tier = "BASIC", weight = 70 }, { tier = "RARE", weight = 30 }]
[chest.after_night]
1 = [["Offense", 1]]
3 = [["Special", [0, 1]]]
)";

TEST_F(CatalogueTest, ShippedDataLoadsAndUsesEveryKindOfAttackDeathAndGear) {
    std::string error;
    ASSERT_TRUE(LoadCatalogue(error)) << error;
    Catalogue& catalogue = GetCatalogue();

    std::set<AttackType> attacks;
    std::set<DeathImpactType> impacts;
    for (const GearDataSo& gear : catalogue.Gears) attacks.insert(gear.AttackType);
    for (const CharacterConfigData& unit : catalogue.Units) {
        attacks.insert(unit.AttackType);
        impacts.insert(unit.DeathImpactType);
    }
    // Gears and units together have to cover the whole enum: a set holds a value once, so equal
    // sizes mean that none is unused.
    EXPECT_EQ(attacks.size(), NamesOf(AttackType{}).size());
    EXPECT_EQ(impacts.size(), NamesOf(DeathImpactType{}).size());

    for (const auto& [type, name] : NamesOf(GearType{})) {
        // For these two types a missing entry is right; another type without data fails here.
        const bool hasEffect = type != GearType::None && type != GearType::S_CritChanceBoost;
        EXPECT_EQ(catalogue.GearDatabase.GetGearDataByType(type) != nullptr, hasEffect) << name;
    }
    EXPECT_EQ(catalogue.Coins.CurrencyInAccount(), catalogue.Coins.StartingAmount);
    EXPECT_TRUE(Helper::GetAllData<GearDataSo>(AssetIndex::DataFolder).empty());
}

TEST_F(CatalogueTest, ALevelIsReadAsWritten) {
    ASSERT_THAT(FaultsWith("levels/00.toml", SmallLevel), testing::IsEmpty());
    const WaveProgressionData& level = _read->Levels[0];

    EXPECT_EQ(level.GetTotalWaveCount(), 3);
    // Nights count from 1 in the file and from 0 here, so the door of night 1 gives 0 and the hero
    // of night 2 gives 1.
    EXPECT_EQ(level.FindDoorIndex(1), 0);
    EXPECT_EQ(level.FindSpecialCharacterIndex(SpecialCharacterType::Vorstag), 1);
    EXPECT_EQ(*level.GetFullEnemySet().front(), (WaveEnemy{_read->Units.Find("goblin"), 4, {2, 3}, {1, 2.5f}}));

    const auto& chests = level.ChestProgression->m_ChestCombo;
    ASSERT_EQ(chests.size(), 3u);
    // Night 2 has no row of its own and takes over that of night 1, so two rows give chests for
    // three nights.
    EXPECT_EQ(chests[1].second.at(0).BuffType, BuffType::Offense);
    EXPECT_EQ(chests[2].second.at(0).BuffType, BuffType::Special);
}

TEST_F(CatalogueTest, AFaultNamesItsFileLineAndKey) {
    // Sound is a piece of SmallLevel and Faulty what replaces it. Rows count from 0 in a key path,
    // so enemies[0][1] is the range [2, 3] of the goblin. NaN is among the cases because it
    // compares false with either limit and could slip past a simple check.
    const struct {
        std::string_view Sound, Faulty, Fault;
    } cases[] = {
        {"door = 1", "dor = 1", ":3: nights.1.dor: is not a known key"},
        {"door = 1", "door = \"one\"", ":3: nights.1.door: must be a whole number"},
        {"door = 1", "door = 4", ":3: nights.1.door: must be at most 3"},
        {"hero = \"Vorstag\"", "door = 1", ":4: nights.2.door: is already open"},
        {"\"goblin\"", "\"gobbo\"", ":3: nights.1.enemies[0][0]: there is no unit \"gobbo\""},
        {"\"goblin\"", "\"monk\"", ":3: nights.1.enemies[0][0]: must be an enemy"},
        {"[2, 3]", "[3, 2]", ":3: nights.1.enemies[0][1]: must give the lower end first"},
        {"[2, 3]", "[0, 3]", ":3: nights.1.enemies: could bring no enemy"},
        {"3], 4,", "3], nan,", ":3: nights.1.enemies[0][2]: must be at"},
        {"3], 4,", "3],", ":3: nights.1.enemies[0]: must hold exactly 4"},
        {"\"Vorstag\"", "\"Bob\"", ":4: nights.2.hero: \"Bob\" is none of None, Grimholt, Vorstag"},
        {"3 = {", "4 = {", ":5: nights.4: must be night 3"},
        {"{ enemies = [[\"rat\", 1, 0, 0]] }", "{}", ":5: nights.3.enemies: is missing"},
        {"{ enemies = [[\"rat\", 1, 0, 0]] }", "7", ":5: nights.3: must be a table"},
        {", \"monk\"]", "]", ":1: troops: must hold exactly 4"},
        {"\"monk\"", "\"grimholt\"", ":1: troops[3]: must be a soldier"},
        {"\"RARE\"", "\"BASIC\"", ":7: chest.tiers[1].tier: already has a row"},
        {"\"BASIC\"", "\"EPIC\"", ":7: chest.tiers: needs a BASIC row"},
        {"1 = [[\"Offense", "2 = [[\"Offense", ":9: chest.after_night.2: the rows must start with night 1"},
        {"[chest]", "[chest", ":6: "},
    };
    for (const auto& [sound, faulty, fault] : cases) {
        const std::string text = Helper::ReplaceAll(std::string(SmallLevel), sound, faulty);
        // Other faults may come along, but this one has to begin with the right file and line.
        EXPECT_THAT(FaultsWith("levels/00.toml", text),
                    Contains(testing::StartsWith("assets/data/levels/00.toml" + std::string(fault))));
    }
}

TEST_F(CatalogueTest, TheLimitsThatTheGameAssumesAreEnforced) {
    // Here Text is the whole file, so much else may be missing too and the expected fault is
    // looked for among the others. A unit can be like an earlier one but not like itself, which
    // rules out circles.
    const struct {
        std::string File;
        std::string_view Text, Fault;
    } cases[] = {
        {"gear.toml", "[gear]", "gear: needs a basic gear"},
        {"gear.toml", "[tiers]", "tiers.BASIC: is missing"},
        {"gear.toml", "[gear.Sword]", "gear.Sword.attack: is missing"},
        {"units.toml", "[a]\nskin = \"units/nobody\"", ":2: a.skin: there is no sheet"},
        {"units.toml", "[a]\nsounds.hit = \"bang\"", ":2: a.sounds.hit: there is no sound \"bang\""},
        {"units.toml", "[a]\nlike = \"a\"", ":2: a.like: there is no earlier unit"},
        {"units.toml", "", "exactly one unit must be the hero Grimholt"},
        {"projectiles.toml", "[Arrow]\nspeed = 0", ":2: Arrow.speed: must be at least"},
        {"upgrades.toml", "[stats]\ncoins = 1", ":2: stats.coins: would share a currency's save key"},
        {"upgrades.toml", "[ladders.a]\nsteps = 6", ":2: ladders.a.steps: must be at most 5"},
        {"leagues.toml", "names = \" \"", ":1: names: needs a name"},
        {"leagues.toml", "leagues.a = { ranks = 3, player_rank = 4 }", "leagues.a.player_rank: must be at most 3"},
        {"menu.toml", "talents = [{ type = \"Luck\" }]", "talents[0].type: \"Luck\" is none of Health, Damage"},
        {"level/11.toml", "", "assets/data/level/11.toml: is not a known file"},
        {"levels/00.toml", "[nights]", ":1: nights: must hold at least 1"},
    };
    for (const auto& [file, text, fault] : cases) {
        EXPECT_THAT(FaultsWith(file, text), Contains(HasSubstr(std::string(fault))));
    }
}

}  // namespace

}  // namespace Telvaro
