/*
 * Builds a card's texts from a power-up's numbers, scaled into the unit that the player sees.
 */
#include "game/data/PowerupData.h"

#include <cmath>

#include "game/data/StatData.h"
#include "game/foundation/Constants.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

std::string PowerupData::GetBonusValueAsString() const {
    if (!Stat) return {};
    // A Bonus of 0.1 with a multiplier of 100 is shown as 10.
    const float shown = Bonus * ViewUnitMultiplier;
    return '+' + Helper::FormatNumber(RoundToInt ? std::nearbyint(shown) : shown) + ViewUnit + ' ' + Name;
}

std::string PowerupData::GetDetails(bool includeBonus) const {
    // The cooldown is filled in before the stat check, so that a choice without a stat still shows
    // it.
    std::string text = Helper::ReplaceAll(Details, Constants::CooldownMarkup, std::to_string(Cooldown) + 's');
    if (!Stat) return text;
    const float shown = (Stat->Value() + (includeBonus ? Bonus : 0)) * ViewUnitMultiplier;
    return Helper::ReplaceAll(std::move(text), Constants::ValueMarkup, Helper::FormatNumber(shown));
}

}  // namespace Telvaro
