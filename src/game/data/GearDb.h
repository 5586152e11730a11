#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/GearDataSo.h"

namespace Telvaro {

/// The look of a tier.
struct TierInfo {
    std::string TierName;
    Color PrimaryAccentColor;
    const Sprite* FrameSprite = nullptr;
};

/// Every gear and the look of every tier. It holds at least one basic gear, and the basic tier.
struct GearDb {
    std::vector<const GearDataSo*> AllGears;
    std::map<Tier, TierInfo> AllTiers;

    /// Null for a code that has no gear.
    const GearDataSo* GetGearDataByType(GearType gearType) const;
    /// The basic look for a tier that has none.
    const TierInfo& GetTierAccent(Tier tier) const;
    /// Any basic gear if there is none of that tier and buff type.
    const GearDataSo& GetRandomGearTypeByTier(Tier tier, BuffType buffType) const;

    /// Authoring: gathers every gear, and brings each in line with its code.
    void SyncGears();
    /// Authoring: starts every tier with an empty look.
    void CreateTemplate();
};

}  // namespace Telvaro
