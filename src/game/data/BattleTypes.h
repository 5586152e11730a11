#pragma once

#include <span>

#include "game/foundation/EnumNames.h"

namespace Telvaro {

/// How a unit attacks: 11 to 19 are melee attacks, 21 and above ranged ones.
enum class AttackType {
    None = 0,
    Melee = 11,
    MeleeAoe = 12,
    Arrow = 21,
    RangedDagger = 22,
    RangedAxe = 23,
    BlackSkullOrb = 24,
    Fireball = 25,
    SkullOrb = 28,
    ShotgunShell = 29,
    LeviathanAxe = 30,
};

/// What a unit leaves when it dies.
enum class DeathImpactType { None, CoinDrop, PoisonBlast, FireSpread };

/// The heroes.
enum class SpecialCharacterType { None, Grimholt, Vorstag };

/// What flies from an attacker to its target.
enum class ProjectileType {
    Arrow,
    Dagger,
    Axe,
    BlackSkullOrb,
    Fireball,
    RedOrb,
    SkullOrb,
    ShotgunShell,
};

std::span<const EnumName<AttackType>> NamesOf(AttackType);
std::span<const EnumName<DeathImpactType>> NamesOf(DeathImpactType);
std::span<const EnumName<SpecialCharacterType>> NamesOf(SpecialCharacterType);
std::span<const EnumName<ProjectileType>> NamesOf(ProjectileType);

}  // namespace Telvaro
