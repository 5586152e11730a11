#pragma once

#include <array>
#include <vector>

#include "game/data/PermaUpgradeData.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One card of the menu's upgrade chain.
struct TalentData {
    PermaUpgradeType Type = PermaUpgradeType::Health;
    int Amount = 0;
    int Cost = 0;
};

/// One day of the daily bonus.
struct DailyBonusData {
    const Sprite* Picture = nullptr;
    /// Side by side: what it pays, and how much of each.
    std::vector<Currency*> Currencies;
    std::vector<int> Amounts;
};

/// The look of one world in the browser.
struct WorldTileData {
    const Sprite* Picture = nullptr;
    Color Turf;
    Color Rock;
};

/// What the menu's screens offer and show.
struct MenuData {
    /// By tab id: the level that must be completed before it opens.
    std::array<int, 5> TabLevels{};
    std::vector<TalentData> Talents;
    std::array<DailyBonusData, 7> DailyBonus;
    std::vector<WorldTileData> WorldTiles;
};

}  // namespace Telvaro
