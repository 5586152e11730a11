#pragma once

#include <span>

#include "game/foundation/EnumNames.h"

namespace Telvaro {

/// A gear's code: the thousands digit gives its category and, below 4000, the tens digit its tier.
enum class GearType {
    None = 0,
    Sword = 1001,
    WoodenClub = 1002,
    KitchenAxe = 1003,
    Pickaxe = 1004,
    BattleAxe = 1011,
    Cleaver = 1012,
    Butcher = 1013,
    ShortDagger = 1014,
    LongBow = 1015,
    CurvedBow = 1016,
    SkullWand = 1017,
    MasterWand = 1022,
    NecroStaff = 1023,
    GreatHammer = 1024,
    RedKatana = 1025,
    SteelShield = 2001,
    WoodenBuckler = 2002,
    KnightShield = 2003,
    BlueShield = 2011,
    GoldenEagle = 2012,
    RoyalGreatShield = 2021,
    Dreadnought = 2022,
    AncientGreatShield = 2023,
    BanditBandana = 3001,
    NinjaMask = 3002,
    CaptainHelmet = 3003,
    DeathHood = 3011,
    PirateHelmet = 3012,
    IronKnightHelmet = 3013,
    SamuraiHelmet = 3014,
    HollowKnightHelmet = 3021,
    BlueWizardHat = 3022,
    Gladiator = 3023,
    VikingHelmet = 3024,
    S_DamageBoost = 4001,
    S_HealthBoost = 4002,
    S_AttackSpeedBoost = 4003,
    S_CritChanceBoost = 4004,
};

/// The kind of cell that a gear fits.
enum class BuffType { None = -1, Offense, Defense, Special };

/// A gear's rarity.
enum class Tier { BASIC, RARE, EPIC, ULTRA };

/// Where a unit wears a gear.
enum class GearCategory { None = -1, Weapon, Shield, Helmet, Special };

std::span<const EnumName<GearType>> NamesOf(GearType);
std::span<const EnumName<BuffType>> NamesOf(BuffType);
std::span<const EnumName<Tier>> NamesOf(Tier);
std::span<const EnumName<GearCategory>> NamesOf(GearCategory);

}  // namespace Telvaro
