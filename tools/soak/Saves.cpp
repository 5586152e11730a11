/*
 * Makes up save data to start runs from: one set like that of a long play, and one that puts
 * nonsense under every listed key. Both draw from the caller's random stream in a fixed order, so
 * the same stream gives the same save again, and an added draw or key changes what follows it.
 */
#include "soak/Saves.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "game/data/Catalogue.h"
#include "game/foundation/SaveKeys.h"
#include "game/menu/DailyBonusCard.h"
#include "game/menu/DailyBonusPopup.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro::Saves {

using namespace Engine;

namespace {

constexpr int DoorCount = 4;
constexpr int BonusDays = 7;

std::string DoorKey(int level, int door) {
    return fmt::format("lvl_{}_load_id_{}", level, door);
}

}  // namespace

Store::Values LateGame(RandomStream& random) {
    Store save;
    // The upper bound is left out of the draw: ten authored levels give 2 to 13, so up to three
    // past the last.
    const int level = random.Range(2, static_cast<int>(GetCatalogue().Levels.size()) + 4);
    save.SetInt(SaveKeys::CurrentLevelNumber, level);
    save.SetInt(SaveKeys::CurrentLevelTryCount, random.Range(0, 20));
    save.SetInt(SaveKeys::HighestWaveIndex, random.Range(0, 30));
    save.SetInt(SaveKeys::GrimholtRevealed, 1);
    save.SetInt(SaveKeys::VorstagRevealed, 1);
    save.SetInt(SaveKeys::LastPermaUpgradeIndex, random.Range(0, 12));
    save.SetInt("coins_save_data", random.Range(0, 5000));
    save.SetInt("gems_save_data", random.Range(0, 1000));
    save.SetString(SystemRoot::FirstLoginKey, fmt::format("2026-01-{:02} 09:00:00", random.Range(5, 16)));
    for (int door = random.Range(0, DoorCount); door > 0; --door) save.SetInt(DoorKey(level, door), 1);
    return save.All();
}

Store::Values Absurd(RandomStream& random) {
    Store::Values save;
    const int count = static_cast<int>(AbsurdValues().size());
    // Types are not matched to keys, so a text may land where the game expects a number, and the
    // other way round.
    for (const std::string& key : Keys()) save[key] = AbsurdValues()[random.Range(0, count)];
    return save;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys = {"coins_save_data", "gems_save_data"};
    for (const std::string_view key :
         {SaveKeys::CurrentLevelNumber, SaveKeys::CurrentLevelTryCount, SaveKeys::HighestWaveIndex,
          SaveKeys::AudioSettings, SaveKeys::HapticSettings, SaveKeys::GrimholtRevealed, SaveKeys::VorstagRevealed,
          SaveKeys::LastPermaUpgradeIndex, SystemRoot::FirstLoginKey, DailyBonusPopup::BonusPopupShowTime}) {
        keys.emplace_back(key);
    }
    // The level is fixed at 1 here, while `LateGame` writes door keys for the level it drew.
    for (int door = 0; door < DoorCount; ++door) keys.push_back(DoorKey(1, door));
    // Includes both ends, so seven days give eight keys, 0 to 7.
    for (int day = 0; day <= BonusDays; ++day) {
        // The type name at the end is a literal part of the key.
        keys.push_back(fmt::format("{}_{}_System.Int32[]", DailyBonusCard::DailyBonusKey, day));
    }
    Catalogue& catalogue = GetCatalogue();
    for (const ShopPack& pack : catalogue.ShopPacks)
        keys.push_back(fmt::format("shop_item_{}", NameOf(pack.Placement)));
    for (const StatData& stat : catalogue.Stats) keys.push_back(stat.Id + "_save_data");
    for (const PermaUpgradeSO& ladder : catalogue.Ladders) keys.push_back(ladder.m_DataSaveKey);
    return keys;
}

const std::vector<Store::Value>& AbsurdValues() {
    using Whole = std::numeric_limits<int>;
    using Real = std::numeric_limits<float>;
    // Built once and kept until the program ends, so the returned reference stays valid between
    // calls.
    static const std::vector<Store::Value> values = {
        Whole::max(),     Whole::min(),      -1, 0,     Real::max(),           Real::lowest(),        -1.f, 0.f,
        Real::infinity(), Real::quiet_NaN(), "", "ten", "9999-12-31 23:59:59", "0000-01-01 00:00:00",
    };
    return values;
}

}  // namespace Telvaro::Saves
