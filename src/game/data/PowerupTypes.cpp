/*
 * Holds the tables that tie power-up types and groups to their texts, which DataValue::Choose
 * searches to turn a name into a value and lists in its fault when no name fits.
 */
#include "game/data/PowerupTypes.h"

namespace Telvaro {

// The argument is never read: its type selects the overload, so that a template can call NamesOf
// with whatever enum field it fills.
std::span<const EnumName<PowerupTypes>> NamesOf(PowerupTypes) {
    static constexpr EnumName<PowerupTypes> Names[] = {
        {PowerupTypes::None, "None"},
        {PowerupTypes::MoveSpeed, "MoveSpeed"},
        {PowerupTypes::FireRate, "FireRate"},
        {PowerupTypes::CoverRange, "CoverRange"},
        {PowerupTypes::S_PierceCount, "S_PierceCount"},
        {PowerupTypes::S_CritChance, "S_CritChance"},
        {PowerupTypes::MaxCritical, "MaxCritical"},
        {PowerupTypes::S_Heal, "S_Heal"},
        {PowerupTypes::MaxHealth, "MaxHealth"},
        {PowerupTypes::Damage, "Damage"},
        {PowerupTypes::Armor, "Armor"},
        {PowerupTypes::Knockback, "Knockback"},
        {PowerupTypes::Stun, "Stun"},
        {PowerupTypes::AttackRange, "AttackRange"},
        {PowerupTypes::S_Timbersaw, "S_Timbersaw"},
        {PowerupTypes::S_Pacman, "S_Pacman"},
        {PowerupTypes::S_Meteor, "S_Meteor"},
        {PowerupTypes::S_Drone, "S_Drone"},
        {PowerupTypes::S_DoubleDamage, "S_DoubleDamage"},
        {PowerupTypes::S_RapidFire, "S_RapidFire"},
        {PowerupTypes::S_CritMultiplier, "S_CritMultiplier"},
        {PowerupTypes::Freeze, "Freeze"},
        {PowerupTypes::Bomb, "Bomb"},
    };
    // The table is static, so the span stays valid after the return.
    return Names;
}

std::span<const EnumName<PowerupGroup>> NamesOf(PowerupGroup) {
    static constexpr EnumName<PowerupGroup> Names[] = {
        {PowerupGroup::None, "None"},
        {PowerupGroup::Normal, "Normal"},
        {PowerupGroup::Special, "Special"},
    };
    // A fault names the groups in the order of these rows: None, Normal, Special.
    return Names;
}

}  // namespace Telvaro
