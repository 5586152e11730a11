/*
 * Turns the campaign file and the level files into rules, world names, waves and chests in the
 * catalogue. For each level, control runs from troops through nights to the chest, and that order
 * matters: the chest rows are laid over the waves just read. Units must already be in the
 * catalogue, since troops and enemies are looked up there by name. Values are checked as they are
 * read, and a failed check is reported on the value it concerns while reading goes on.
 */
#include <algorithm>
#include <charconv>
#include <set>

#include <fmt/format.h>

#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

/// The night, from 1, that an entry's key stands for; 0 if the key is no number.
int NightOf(const DataValue& entry) {
    // Comparing the end pointer rejects partial numbers: "3" gives 3, but "3a" stops early and
    // gives 0. An empty or overflowing key also gives 0, because from_chars then leaves night
    // untouched.
    const char* end = entry.Key().data() + entry.Key().size();
    int night = 0;
    return std::from_chars(entry.Key().data(), end, night).ptr == end ? night : 0;
}

/// Reads the nights of one level, keeping track of what may come only once in it.
class NightReader {
public:
    // One reader serves one level, so a door may open once in each level and again in another.
    explicit NightReader(AssetList<CharacterConfigData>& units) : _units(units) {}

    void Read(const DataValue& table, WaveData& wave) {
        // WaveIndex counts from 0 and the keys from 1, so the third table must have the key 3. The
        // caller sets WaveIndex before this call.
        table.Require(NightOf(table) == wave.WaveIndex + 1, fmt::format("must be night {}", wave.WaveIndex + 1));
        table.Optional("xp").Into(wave.XpThreshold, AtLeastOne);
        table.Optional("hero").Into(wave.UnlockSpecial);
        const DataValue door = table.Optional("door");
        // Index 0 is not accepted here. The door is noted in the set only once its index has been
        // read, so a bad value cannot clash with a later one.
        if (door.Into(wave.DoorUnlockIndex, {1, LevelRules::DoorCount - 1})) {
            door.Require(_doors.insert(wave.DoorUnlockIndex).second, "is already open");
        }

        const DataValue enemies = table["enemies"];
        for (const DataValue& entry : enemies.Items()) wave.WaveEnemies.push_back(ReadEnemy(entry));
        // The minimum decides, not the maximum: counts of 0 to 3 might all come out as 0, while
        // one entry with 1 to 3 is enough to pass.
        const auto isCertain = [](const auto& entry) { return entry->MinMaxCount.Min > 0; };
        enemies.Require(std::any_of(wave.WaveEnemies.begin(), wave.WaveEnemies.end(), isCertain),
                        "could bring no enemy, and the night would never end");
    }

private:
    std::shared_ptr<const WaveEnemy> ReadEnemy(const DataValue& entry) {
        const std::vector<DataValue> row = entry.Row(4);
        WaveEnemy enemy{.EnemyConfig = row[0].Among(_units, "unit")};
        row[1].Into(enemy.MinMaxCount, {0, 100});
        row[2].Into(enemy.InitialDelay, NotNegative);
        row[3].Into(enemy.MinMaxInterval, NotNegative);

        // The unit is null if the name matched none, so its side can be checked only after a
        // match.
        if (enemy.EnemyConfig) row[0].Require(!enemy.EnemyConfig->IsFriendly, "must be an enemy");
        return std::make_shared<WaveEnemy>(enemy);
    }

    AssetList<CharacterConfigData>& _units;
    std::set<int> _doors;
};

void ReadNights(const DataValue& table, WaveDataPerLevel& level, Catalogue& catalogue) {
    const std::vector<DataValue> nights = table.Entries(1);
    // The waves must exist before the loop, which fills them in place by index.
    level.Create(static_cast<int>(nights.size()));
    NightReader reader(catalogue.Units);
    for (std::size_t i = 0; i < nights.size(); ++i) {
        level.Waves[i].WaveIndex = static_cast<int>(i);
        reader.Read(nights[i], level.Waves[i]);
    }
    // Runs after the loop, when the thresholds of all nights have been read.
    level.UpdateXp();
}

void ReadChestTiers(const DataValue& rows, ChestProgressionSo& chest) {
    std::set<Tier> tiers;
    for (const DataValue& table : rows.Items()) {
        ChestDropProbabilityData& row = chest.m_ProbabilityTable.emplace_back();
        if (const DataValue tier = table["tier"]; tier.Into(row.Tier)) {
            // Only a tier that was read is entered in the set, which the BASIC check below relies
            // on.
            tier.Require(tiers.insert(row.Tier).second, "already has a row");
        }
        table["weight"].Into(row.BaseProbability);
        table.Optional("per_try").Into(row.BonusPerTry);
    }
    rows.Require(tiers.contains(Tier::BASIC), "needs a BASIC row");
}

std::vector<ChestData> ReadChestEntries(const DataValue& list) {
    std::vector<ChestData> entries;
    for (const DataValue& item : list.Items(1)) {
        const std::vector<DataValue> row = item.Row(2);
        ChestData& entry = entries.emplace_back();
        if (row[0].Into(entry.BuffType)) row[0].Require(entry.BuffType != BuffType::None, "no gear is of this type");
        row[1].Into(entry.MinMaxCount, {0, 4});
    }
    return entries;
}

/// Each row holds from its night until the next row's.
void ReadChestContents(const DataValue& table, ChestProgressionSo& chest) {
    // The rows only overwrite contents already in m_ChestCombo and add no nights, so it must hold
    // the level's nights by now.
    const int nightCount = static_cast<int>(chest.m_ChestCombo.size());
    int previous = 0;
    for (const DataValue& row : table.Entries(1)) {
        const int night = NightOf(row);
        const std::vector<ChestData> entries = ReadChestEntries(row);
        // The first row must be night 1, each later one above its predecessor and no higher than
        // the night count. With 6 nights, 1 and 4 pass, but 1 and 7 do not.
        const bool inOrder = previous == 0 ? night == 1 : night > previous && night <= nightCount;
        row.Require(inOrder, "the rows must start with night 1 and rise within the level");
        // The 1 keeps previous from staying 0 after a bad first key, so the next row is judged as
        // a later row and not as the first.
        previous = std::max({previous, night, 1});
        for (auto& [waveIndex, contents] : chest.m_ChestCombo) {
            // Each row fills all nights from its own to the end, and later rows overwrite the
            // tail. With rows 1 and 4 in 6 nights, indexes 0 to 2 keep the first row and 3 to 5
            // get the second.
            if (waveIndex + 1 >= night) contents = entries;
        }
    }
}

void ReadLevel(DataReader& reader, const std::string& name, Catalogue& catalogue) {
    const DataValue file = reader.Open(name);
    WaveProgressionData& level = catalogue.Levels.Add(name);
    catalogue.Index.Add(name, level);

    for (const DataValue& troop : file["troops"].Row(LevelRules::DoorCount)) {
        const CharacterConfigData* unit = troop.Among(catalogue.Units, "unit");
        if (unit) {
            troop.Require(unit->IsFriendly && unit->SpecialCharacterType == SpecialCharacterType::None,
                          "must be a soldier");
        }
        // A null is added too, so that each troop keeps its position in the row of doors.
        level.FriendlyTroopList.push_back(unit);
    }
    ReadNights(file["nights"], level.m_WaveCollection.emplace_back(), catalogue);

    ChestProgressionSo& chest = catalogue.Chests.Add(name);
    chest.m_GearDb = &catalogue.GearDatabase;
    level.ChestProgression = &chest;
    // Must follow the nights and the link to the chest, and come before ReadChestContents, which
    // needs the chest's list of nights.
    level.SyncChestDrop();
    const DataValue table = file["chest"];
    ReadChestTiers(table["tiers"], chest);
    ReadChestContents(table["after_night"], chest);
}

}  // namespace

void ReadCampaign(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("campaign.toml");
    file["base_health"].Into(catalogue.Rules.BaseHealth, AtLeastOne);
    file["spawn_delay"].Into(catalogue.Rules.SpawnDelay, Positive);
    file["reroll_cost"].Into(catalogue.Rules.RerollCost, NotNegative);
    for (const DataValue& name : file["worlds"].Items(1)) name.Into(catalogue.Worlds.m_Names.emplace_back());

    for (const std::string& name : reader.FilesIn("levels/")) ReadLevel(reader, name, catalogue);
}

}  // namespace Telvaro
