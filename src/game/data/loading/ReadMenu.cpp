/*
 * Fills the menu's data: the levels of its tabs, the daily bonuses, the talents and the world
 * tiles. Tabs and bonus days have a fixed number of places, which the file must match, while
 * talents and tiles may be any number from one up. The currencies must have been read already,
 * because rewards name them.
 */
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {
namespace {

TalentData ReadTalent(const DataValue& table) {
    TalentData talent;
    table["type"].Into(talent.Type);
    table["amount"].Into(talent.Amount, AtLeastOne);
    table["cost"].Into(talent.Cost, NotNegative);
    return talent;
}

DailyBonusData ReadDailyBonus(const DataValue& table, Catalogue& catalogue) {
    DailyBonusData day;
    table["picture"].Into(day.Picture);
    for (const DataValue& reward : table["rewards"].Items(1, 2)) {
        const std::vector<DataValue> pair = reward.Row(2);
        // Currencies and Amounts run in parallel, so both grow once per reward. A currency that
        // was not found still takes its place as null, which keeps later amounts beside their own
        // currency.
        day.Currencies.push_back(ReadCurrencyName(pair[0], catalogue));
        pair[1].Into(day.Amounts.emplace_back(), AtLeastOne);
    }
    return day;
}

WorldTileData ReadWorldTile(const DataValue& table) {
    WorldTileData tile;
    table["picture"].Into(tile.Picture);
    table["turf"].Into(tile.Turf);
    table["rock"].Into(tile.Rock);
    return tile;
}

}  // namespace

void ReadMenu(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("menu.toml");
    MenuData& menu = catalogue.Menu;
    const std::vector<DataValue> levels = file["tab_levels"].Row(menu.TabLevels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i].Into(menu.TabLevels[i], NotNegative);
    const std::vector<DataValue> days = file["daily_bonus"].Row(menu.DailyBonus.size());
    for (std::size_t i = 0; i < days.size(); ++i) menu.DailyBonus[i] = ReadDailyBonus(days[i], catalogue);
    for (const DataValue& talent : file["talents"].Items(1)) menu.Talents.push_back(ReadTalent(talent));
    for (const DataValue& world : file["worlds"].Items(1)) menu.WorldTiles.push_back(ReadWorldTile(world));
}

}  // namespace Telvaro
