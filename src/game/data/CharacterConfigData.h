#pragma once

#include <string>

#include "engine/scene/World.h"
#include "game/data/BattleTypes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;

/// One kind of unit: a soldier, a hero, an enemy or a boss. An empty sound name plays nothing.
struct CharacterConfigData {
    /// The name by which data files refer to it.
    std::string Name;
    /// Filled in by the scenes, which know how a unit is put together.
    Engine::Template<Character> m_Prefab;
    const SpriteLibraryAsset* m_CharacterSpriteLibrary = nullptr;
    const Sprite* m_SpriteIcon = nullptr;

    bool IsFriendly = false;
    bool IsBoss = false;
    Telvaro::SpecialCharacterType SpecialCharacterType = Telvaro::SpecialCharacterType::None;
    float MoveSpeed = 1;

    /// Its own attack, until a weapon replaces it.
    Telvaro::AttackType AttackType = Telvaro::AttackType::None;
    /// The attack has an animation of its own, shakes the camera and explodes at `EffectPosition`.
    bool HasSpecialAttack = false;
    int BaseDamage = 1;
    float AttackDistance = 1;
    float AttackCooldown = 1;
    /// From the start of the attack's animation to the blow.
    float AttackAnimDelay = 0.5f;
    /// Where a melee blow lands, in the unit's own space.
    Vec3 HitPosition;
    Vec3 EffectPosition;
    float AoeRadius = 0;
    std::string MeleeHitSound;
    std::string ShootSound;
    std::string ReloadSound;

    int MaxHealth = 100;
    Vec3 DamageTextStartPos;
    Color DamageTextColor = Colors::Clear;

    std::string JumpSound;
    std::string DeathSound;
    /// For its removal at the end of a night.
    std::string PopSound;
    bool HasPoofParticle = false;
    Color PoofParticleColor = Colors::White;

    Telvaro::DeathImpactType DeathImpactType = Telvaro::DeathImpactType::None;
    int DeathImpactDamage = 0;
    float DeathImpactRadius = 0;
    float DeathImpactDuration = 0;

    bool IsLocked() const { return false; }

    /// Authoring: takes the skin's portrait as the icon.
    void ExtractIdleSpriteFromLibrary();
};

}  // namespace Telvaro
