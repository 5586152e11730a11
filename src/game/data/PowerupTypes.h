#pragma once

#include <span>

#include "game/foundation/EnumNames.h"

namespace Telvaro {

/// The kinds of power-up; those that begin with S_ are the special powers.
enum class PowerupTypes {
    None,
    MoveSpeed,
    FireRate,
    CoverRange,
    S_PierceCount,
    S_CritChance,
    MaxCritical,
    S_Heal,
    MaxHealth,
    Damage,
    Armor,
    Knockback,
    Stun,
    AttackRange,
    S_Timbersaw,
    S_Pacman,
    S_Meteor,
    S_Drone,
    S_DoubleDamage,
    S_RapidFire,
    S_CritMultiplier,
    Freeze,
    Bomb,
};

/// Whether a power-up is an everyday choice or a special one.
enum class PowerupGroup { None, Normal, Special };

enum class PowerupGenre { Neutral, Defensive, Attacking };

enum class LockState { Locked, Unlocked, Consumed };

std::span<const EnumName<PowerupTypes>> NamesOf(PowerupTypes);
std::span<const EnumName<PowerupGroup>> NamesOf(PowerupGroup);

}  // namespace Telvaro
