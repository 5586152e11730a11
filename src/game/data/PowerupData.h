#pragma once

#include <string>

#include "game/data/PowerupTypes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class StatData;

/// One choice of the level-up and boost screens, and the texts of its card.
struct PowerupData {
    std::string Name;
    PowerupGroup Group = PowerupGroup::None;
    PowerupTypes PType = PowerupTypes::None;
    /// Null for a choice that raises no stat.
    StatData* Stat = nullptr;
    float Bonus = 1;
    /// In seconds.
    int Cooldown = 0;
    /// How often it may be taken, and how often it was.
    int MaxCount = 1;
    int TempCount = 0;

    std::string Details;
    std::string DetailsAlt;
    const Sprite* Icon = nullptr;
    /// Written after the number, which is the stat's value times the multiplier.
    std::string ViewUnit;
    float ViewUnitMultiplier = 1;
    bool RoundToInt = false;

    /// "+10% Damage"; empty without a stat.
    std::string GetBonusValueAsString() const;
    std::string GetDetails(bool includeBonus = false) const;
    const std::string& GetDetailsAlt() const { return DetailsAlt; }
    bool IsMaxedOut() const { return TempCount >= MaxCount; }
    void Cleanup() { TempCount = 0; }
};

}  // namespace Telvaro
