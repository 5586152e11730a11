/*
 * Holds the name tables for gear codes, buff types, tiers and categories. Each overload of
 * `NamesOf` is chosen by its argument's type alone and returns a span over a static table, which
 * callers may keep.
 */
#include "game/data/GearType.h"

namespace Telvaro {

std::span<const EnumName<GearType>> NamesOf(GearType) {
    // The rows follow the order of the codes, but the codes jump between tiers and categories:
    // `BattleAxe` is 1011 and stands at index 5. Search by value. A new gear needs a row here as
    // well as its enumerator, and its code must be chosen with care, since `GearDataSo` derives
    // tier, category and buff type from it.
    static constexpr EnumName<GearType> Names[] = {
        {GearType::None, "None"},
        {GearType::Sword, "Sword"},
        {GearType::WoodenClub, "WoodenClub"},
        {GearType::KitchenAxe, "KitchenAxe"},
        {GearType::Pickaxe, "Pickaxe"},
        {GearType::BattleAxe, "BattleAxe"},
        {GearType::Cleaver, "Cleaver"},
        {GearType::Butcher, "Butcher"},
        {GearType::ShortDagger, "ShortDagger"},
        {GearType::LongBow, "LongBow"},
        {GearType::CurvedBow, "CurvedBow"},
        {GearType::SkullWand, "SkullWand"},
        {GearType::MasterWand, "MasterWand"},
        {GearType::NecroStaff, "NecroStaff"},
        {GearType::GreatHammer, "GreatHammer"},
        {GearType::RedKatana, "RedKatana"},
        {GearType::SteelShield, "SteelShield"},
        {GearType::WoodenBuckler, "WoodenBuckler"},
        {GearType::KnightShield, "KnightShield"},
        {GearType::BlueShield, "BlueShield"},
        {GearType::GoldenEagle, "GoldenEagle"},
        {GearType::RoyalGreatShield, "RoyalGreatShield"},
        {GearType::Dreadnought, "Dreadnought"},
        {GearType::AncientGreatShield, "AncientGreatShield"},
        {GearType::BanditBandana, "BanditBandana"},
        {GearType::NinjaMask, "NinjaMask"},
        {GearType::CaptainHelmet, "CaptainHelmet"},
        {GearType::DeathHood, "DeathHood"},
        {GearType::PirateHelmet, "PirateHelmet"},
        {GearType::IronKnightHelmet, "IronKnightHelmet"},
        {GearType::SamuraiHelmet, "SamuraiHelmet"},
        {GearType::HollowKnightHelmet, "HollowKnightHelmet"},
        {GearType::BlueWizardHat, "BlueWizardHat"},
        {GearType::Gladiator, "Gladiator"},
        {GearType::VikingHelmet, "VikingHelmet"},
        {GearType::S_DamageBoost, "S_DamageBoost"},
        {GearType::S_HealthBoost, "S_HealthBoost"},
        {GearType::S_AttackSpeedBoost, "S_AttackSpeedBoost"},
        {GearType::S_CritChanceBoost, "S_CritChanceBoost"},
    };
    return Names;
}

std::span<const EnumName<BuffType>> NamesOf(BuffType) {
    // `None` is -1, so each index is one more than its value: `Offense` is 0 but stands at index
    // 1.
    static constexpr EnumName<BuffType> Names[] = {
        {BuffType::None, "None"},
        {BuffType::Offense, "Offense"},
        {BuffType::Defense, "Defense"},
        {BuffType::Special, "Special"},
    };
    return Names;
}

std::span<const EnumName<Tier>> NamesOf(Tier) {
    // `GearDb::CreateTemplate` walks this table to give each tier an empty look, so a tier without
    // a row would get none.
    static constexpr EnumName<Tier> Names[] = {
        {Tier::BASIC, "BASIC"},
        {Tier::RARE, "RARE"},
        {Tier::EPIC, "EPIC"},
        {Tier::ULTRA, "ULTRA"},
    };
    return Names;
}

std::span<const EnumName<GearCategory>> NamesOf(GearCategory) {
    // As with the buff types, `None` is -1 and shifts the rows by one. The other values must stay
    // one below the thousands digit of their gears' codes: 3001 gives 2, `Helmet`.
    static constexpr EnumName<GearCategory> Names[] = {
        {GearCategory::None, "None"},     {GearCategory::Weapon, "Weapon"},   {GearCategory::Shield, "Shield"},
        {GearCategory::Helmet, "Helmet"}, {GearCategory::Special, "Special"},
    };
    return Names;
}

}  // namespace Telvaro
