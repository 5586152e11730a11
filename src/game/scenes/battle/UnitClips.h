#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Animator.h"

namespace Telvaro {

/// A figure's joints, in the order of its animator's list. `Whole` carries all the others.
enum class Joint { Whole, LegBack, LegFront, Body, Extra, ArmBack, Head, ArmFront, Weapon, Count };

enum class Gait { Walk, Stomp, Gallop, Fly, Float };
enum class Technique { Punch, Lunge, Breathe, Swing, Smash, Throw, Bow, Cast, Gun };

/// All that decides how a figure moves.
struct Manner {
    Gait Walks = Gait::Walk;
    Technique Fights = Technique::Punch;
    /// Seconds from the start of an attack to its blow.
    float AttackDelay = 0.5f;
    /// Worn weapons are drawn upright, so the hand has to tilt them; a figure's own weapon is drawn as it is held.
    bool WearsWeapon = false;
};

using Clips = std::shared_ptr<const std::vector<Engine::AnimationClip>>;

/// The six states that `CharacterAnimation` asks for.
Clips MakeFigureClips(const Manner& manner);
/// For a piece of gear, which is its animator's only joint: it pops onto the soldier, and bounces when he cheers.
Clips MakeGearClips();

inline constexpr Engine::NameId GearPopState{"Pop"};

}  // namespace Telvaro
