/*
 * Finds gears by code or by tier and buff type, and the look of a tier. It keeps pointers to gears
 * that it doesn't own, so they must outlive it.
 */
#include "game/data/GearDb.h"

#include "game/foundation/Helper.h"

namespace Telvaro {

const GearDataSo* GearDb::GetGearDataByType(GearType gearType) const {
    for (const GearDataSo* gear : AllGears) {
        if (gear->GearType == gearType) return gear;
    }
    return nullptr;
}

const TierInfo& GearDb::GetTierAccent(Tier tier) const {
    // `at` throws if even the basic tier is missing.
    return AllTiers.at(AllTiers.contains(tier) ? tier : Tier::BASIC);
}

const GearDataSo& GearDb::GetRandomGearTypeByTier(Tier tier, BuffType buffType) const {
    std::vector<const GearDataSo*> candidates = AllGears;
    std::erase_if(candidates,
                  [=](const GearDataSo* gear) { return gear->GearTier != tier || gear->BuffType != buffType; });
    if (candidates.empty()) {
        candidates = AllGears;
        // The buff type no longer counts here: a request for defense may yield a basic weapon.
        std::erase_if(candidates, [](const GearDataSo* gear) { return gear->GearTier != Tier::BASIC; });
    }
    return *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void GearDb::SyncGears() {
    AllGears.clear();
    for (GearDataSo* gear : Helper::GetAllData<GearDataSo>(AssetIndex::DataFolder)) {
        // Must come before any draw, which filters by the stored tier and buff type and not by the
        // code.
        gear->SyncValues();
        AllGears.push_back(gear);
    }
}

void GearDb::CreateTemplate() {
    AllTiers.clear();
    for (const EnumName<Tier>& tier : NamesOf(Tier{})) AllTiers[tier.Value] = {};
}

}  // namespace Telvaro
