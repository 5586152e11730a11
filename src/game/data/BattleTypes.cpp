/*
 * Holds the name tables for the battle enums, one overload of `NamesOf` for each. The argument
 * serves only to choose the table, and the spans stay valid because the tables are static.
 */
#include "game/data/BattleTypes.h"

namespace Telvaro {

std::span<const EnumName<AttackType>> NamesOf(AttackType) {
    // Look rows up by value, not by position: the codes have gaps, so `Melee` is 11 but stands at
    // index 1.
    static constexpr EnumName<AttackType> Names[] = {
        {AttackType::None, "None"},
        {AttackType::Melee, "Melee"},
        {AttackType::MeleeAoe, "MeleeAoe"},
        {AttackType::Arrow, "Arrow"},
        {AttackType::RangedDagger, "RangedDagger"},
        {AttackType::RangedAxe, "RangedAxe"},
        {AttackType::BlackSkullOrb, "BlackSkullOrb"},
        {AttackType::Fireball, "Fireball"},
        {AttackType::SkullOrb, "SkullOrb"},
        {AttackType::ShotgunShell, "ShotgunShell"},
        {AttackType::LeviathanAxe, "LeviathanAxe"},
    };
    return Names;
}

std::span<const EnumName<DeathImpactType>> NamesOf(DeathImpactType) {
    // These values count up from 0 without gaps, so here a row's index equals its value.
    static constexpr EnumName<DeathImpactType> Names[] = {
        {DeathImpactType::None, "None"},
        {DeathImpactType::CoinDrop, "CoinDrop"},
        {DeathImpactType::PoisonBlast, "PoisonBlast"},
        {DeathImpactType::FireSpread, "FireSpread"},
    };
    return Names;
}

std::span<const EnumName<SpecialCharacterType>> NamesOf(SpecialCharacterType) {
    static constexpr EnumName<SpecialCharacterType> Names[] = {
        {SpecialCharacterType::None, "None"},
        {SpecialCharacterType::Grimholt, "Grimholt"},
        {SpecialCharacterType::Vorstag, "Vorstag"},
    };
    return Names;
}

std::span<const EnumName<ProjectileType>> NamesOf(ProjectileType) {
    // There is no `None` here, so a value-initialised `ProjectileType` is `Arrow`. `RedOrb` has no
    // attack type of the same name, so the two enums can't be matched by name throughout.
    static constexpr EnumName<ProjectileType> Names[] = {
        {ProjectileType::Arrow, "Arrow"},       {ProjectileType::Dagger, "Dagger"},
        {ProjectileType::Axe, "Axe"},           {ProjectileType::BlackSkullOrb, "BlackSkullOrb"},
        {ProjectileType::Fireball, "Fireball"}, {ProjectileType::RedOrb, "RedOrb"},
        {ProjectileType::SkullOrb, "SkullOrb"}, {ProjectileType::ShotgunShell, "ShotgunShell"},
    };
    return Names;
}

}  // namespace Telvaro
