/*
 * Reads a gear's tier, category and buff type out of its numeric code, and works out its name,
 * bonus and description. `SyncValues` stores what the three static methods derive, so call it
 * again after changing the code.
 */
#include "game/data/GearDataSo.h"

#include "game/foundation/Constants.h"
#include "game/foundation/Helper.h"
#include "game/foundation/Saturate.h"

namespace Telvaro {

Tier GearDataSo::GetTier(Telvaro::GearType gearType) {
    const int code = static_cast<int>(gearType);
    // 1022 gives 22 / 10 = 2, which is `EPIC`; 4001 is above 4000, hence `ULTRA`.
    return code > 4 * BASE_GEAR_VALUE ? Tier::ULTRA : static_cast<Tier>(code % BASE_GEAR_VALUE / 10);
}

GearCategory GearDataSo::GetGearCategory(Telvaro::GearType gearType) {
    // 2011 / 1000 - 1 = 1 is `Shield`, and code 0 gives -1, which is `None`.
    return static_cast<Telvaro::GearCategory>(static_cast<int>(gearType) / BASE_GEAR_VALUE - 1);
}

BuffType GearDataSo::GetBuffType(Telvaro::GearType gearType) {
    const int code = static_cast<int>(gearType);
    // Code 0 lands here too, so `None` counts as `Offense`.
    if (code < 2 * BASE_GEAR_VALUE) return BuffType::Offense;
    return code < 4 * BASE_GEAR_VALUE ? BuffType::Defense : BuffType::Special;
}

std::string GearDataSo::GetName() const {
    return GearName.empty() ? std::string(NameOf(GearType)) : GearName;
}

int GearDataSo::GetBuffByLevel(int level) const {
    return SaturatingMultiply(level, PerLevelIncrement);
}

std::string GearDataSo::GetDescription(int level) const {
    return Helper::ReplaceAll(m_Description, Constants::ValueMarkup, std::to_string(GetBuffByLevel(level)));
}

bool GearDataSo::IsMelee() const {
    return AttackType == AttackType::Melee || AttackType == AttackType::MeleeAoe;
}

void GearDataSo::SyncValues() {
    BuffType = GetBuffType(GearType);
    GearTier = GetTier(GearType);
    GearCategory = GetGearCategory(GearType);
}

}  // namespace Telvaro
