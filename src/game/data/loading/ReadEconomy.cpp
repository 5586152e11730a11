/*
 * Reads the two currencies, the roulette and the shop packs. A currency takes its table's key as
 * its label, and ReadCurrencyName later finds it by that label for shop packs and other readers.
 * The currencies must therefore be read before anything that has a price or a reward.
 */
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

void ReadCurrency(const DataValue& table, Currency& currency) {
    currency.Label = table.Key();
    table["icon"].Into(currency.Icon);
    table["starting_amount"].Into(currency.StartingAmount, NotNegative);
}

void ReadRoulette(const DataValue& table, RouletteRules& roulette) {
    // The file must give as many multipliers as the array has places; the loop writes by the same
    // index.
    const std::vector<DataValue> sectors = table["multipliers"].Row(roulette.Multipliers.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) sectors[i].Into(roulette.Multipliers[i], AtLeastOne);
    table["swing_seconds"].Into(roulette.SwingDuration, Positive);
}

ShopPack ReadShopPack(const DataValue& table, Catalogue& catalogue) {
    ShopPack pack;
    table.KeyInto(pack.Placement);
    table["name"].Into(pack.Name);
    table["picture"].Into(pack.Picture);
    // Points at the catalogue's own currency, not a copy, and is null if the label could not be
    // matched.
    pack.Currency = ReadCurrencyName(table["currency"], catalogue);
    table["amount"].Into(pack.Amount, AtLeastOne);
    table.Optional("cooldown_minutes").Into(pack.CooldownInMinutes, NotNegative);
    table.Optional("needs_ad").Into(pack.NeedsAd);
    return pack;
}

}  // namespace

void ReadEconomy(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("economy.toml");
    ReadCurrency(file["coins"], catalogue.Coins);
    ReadCurrency(file["gems"], catalogue.Gems);
    ReadRoulette(file["roulette"], catalogue.Roulette);
    for (const DataValue& pack : file["shop"].Entries()) catalogue.ShopPacks.push_back(ReadShopPack(pack, catalogue));
}

Currency* ReadCurrencyName(const DataValue& value, Catalogue& catalogue) {
    std::string label;
    // An unreadable value returns at once, so that it is not also reported as an unknown currency.
    if (!value.Into(label)) return nullptr;
    for (Currency* currency : {&catalogue.Coins, &catalogue.Gems}) {
        if (currency->Label == label) return currency;
    }
    value.Fail("there is no currency \"" + label + '"');
    return nullptr;
}

}  // namespace Telvaro
