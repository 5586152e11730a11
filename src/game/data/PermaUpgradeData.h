#pragma once

#include <span>

#include "game/foundation/EnumNames.h"

namespace Telvaro {

class Currency;
struct PowerupData;

/// The kind of upgrade that a card of the menu shows.
enum class PermaUpgradeType { Health, Damage };

std::span<const EnumName<PermaUpgradeType>> NamesOf(PermaUpgradeType);

/// One upgrade on offer, as the menu's badge counts it.
struct PermaUpgradeData {
    const PowerupData* StatToUpgrade = nullptr;
    const Telvaro::Currency* Currency = nullptr;
    int Cost = 0;

    void UpdateCost(int cost) { Cost = cost; }
};

}  // namespace Telvaro
