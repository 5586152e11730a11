#pragma once

#include <string>

#include "game/data/BattleTypes.h"
#include "game/data/GearType.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One kind of gear: its looks, its bonus and, for a weapon, the attack that it gives.
struct GearDataSo {
    /// The step between the codes of two categories.
    static constexpr int BASE_GEAR_VALUE = 1000;

    Telvaro::GearType GearType = Telvaro::GearType::None;
    Telvaro::BuffType BuffType = Telvaro::BuffType::Offense;
    Tier GearTier = Tier::BASIC;
    Telvaro::GearCategory GearCategory = Telvaro::GearCategory::Weapon;

    std::string GearName;
    std::string m_Description;
    const Sprite* GearIcon = nullptr;
    /// Shows the gear on a unit.
    const SpriteLibraryAsset* LibraryAsset = nullptr;
    /// The icon's place and scale within a gear piece.
    Vec2 SlotPositionOffset;
    Vec2 SlotImageScale{0.35f, 0.35f};
    Vec2 EquipPositionOffset;

    int PerLevelIncrement = 1;
    Telvaro::AttackType AttackType = Telvaro::AttackType::None;
    float AttackDistance = 0.3f;
    float AttackCooldown = 2;
    /// From the start of the attack's animation to the blow.
    float AttackAnimDelay = 0.35f;

    static Tier GetTier(Telvaro::GearType gearType);
    static Telvaro::GearCategory GetGearCategory(Telvaro::GearType gearType);
    static Telvaro::BuffType GetBuffType(Telvaro::GearType gearType);

    std::string GetName() const;
    int GetBuffByLevel(int level = 1) const;
    std::string GetDescription(int level = 1) const;
    bool IsMelee() const;

    /// Derives the buff type, the tier and the category from the code.
    void SyncValues();
};

}  // namespace Telvaro
