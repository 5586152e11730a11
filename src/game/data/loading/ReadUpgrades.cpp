/*
 * Reads stats, then the ladders that raise them, and last the powerups from a second file. Ladders
 * and powerups find their stat by name in the catalogue, so the stats must come first. The
 * currencies must be there as well, both for the ladders' costs and for the check on the stats'
 * names.
 */
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

/// An upgrade card has a star for each.
constexpr int MostLadderSteps = 5;

void ReadStat(const DataValue& value, StatData& stat, const Catalogue& catalogue) {
    stat.Id = value.Key();
    value.Into(stat.DefaultValue);
    // The base value starts out equal to the default, whatever the file gives.
    stat.BaseValue = stat.DefaultValue;
    // A stat's id must differ from both currency labels, or saving one could overwrite the other.
    value.Require(stat.Id != catalogue.Coins.Label && stat.Id != catalogue.Gems.Label,
                  "would share a currency's save key");
}

void ReadLadder(const DataValue& table, PermaUpgradeSO& ladder, Catalogue& catalogue) {
    // The prefix keeps ladders apart from other saved values: a ladder with the key "armor" is
    // saved under "ladder_armor".
    ladder.m_DataSaveKey = "ladder_" + table.Key();
    table["name"].Into(ladder.Name);
    table["icon"].Into(ladder.Icon);
    ladder.StatToUpgrade = table["stat"].Among(catalogue.Stats, "stat");
    ladder.Currency = ReadCurrencyName(table["currency"], catalogue);

    int steps = 0;
    // These two only hold the numbers read below: first is what the first step costs and adds,
    // rise is the change handed on for the later steps. A rise that the file leaves out keeps the
    // type's default.
    PermaUpgrade first;
    PermaUpgrade rise;
    table["steps"].Into(steps, {1, MostLadderSteps});
    table["cost"].Into(first.Cost, NotNegative);
    table["adds"].Into(first.ValueToAdd);
    table.Optional("cost_rise").Into(rise.Cost, NotNegative);
    table.Optional("adds_rise").Into(rise.ValueToAdd);
    ladder.SetupUpgrades(steps, first.Cost, rise.Cost, first.ValueToAdd, rise.ValueToAdd);
}

void ReadPowerup(const DataValue& table, PowerupData& powerup, Catalogue& catalogue) {
    // The key names the powerup type, so it must be one of that type's names.
    table.KeyInto(powerup.PType);
    table["name"].Into(powerup.Name);
    table["group"].Into(powerup.Group);
    table["icon"].Into(powerup.Icon);
    table["details"].Into(powerup.Details);
    table.Optional("details_alt").Into(powerup.DetailsAlt);
    powerup.Stat = table.Optional("stat").Among(catalogue.Stats, "stat");
    table.Optional("bonus").Into(powerup.Bonus);
    table.Optional("cooldown").Into(powerup.Cooldown, NotNegative);
    table.Optional("max_count").Into(powerup.MaxCount, AtLeastOne);
    table.Optional("unit").Into(powerup.ViewUnit);
    table.Optional("unit_scale").Into(powerup.ViewUnitMultiplier);
    table.Optional("rounded").Into(powerup.RoundToInt);
}

}  // namespace

void ReadUpgrades(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("upgrades.toml");
    for (const DataValue& stat : file["stats"].Entries()) ReadStat(stat, catalogue.Stats.Add(stat.Key()), catalogue);
    for (const DataValue& ladder : file["ladders"].Entries()) {
        ReadLadder(ladder, catalogue.Ladders.Add(ladder.Key()), catalogue);
    }

    for (const DataValue& powerup : reader.Open("powerups.toml").Entries()) {
        ReadPowerup(powerup, catalogue.Powerups.Add(powerup.Key()), catalogue);
    }
}

}  // namespace Telvaro
