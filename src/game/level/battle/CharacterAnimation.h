/*
 * Offers one method per animation and sends them all through a single private function, so body
 * and gear get the same trigger in the same call. It stores no current state.
 */
#pragma once

#include <vector>

#include "engine/core/NameId.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Sends a unit's animation triggers to its body and to the gear that it wears.
class CharacterAnimation : public Component {
public:
    // These names must match the trigger names set up in the animators.
    static constexpr Engine::NameId IdleState{"Idle"};
    static constexpr Engine::NameId RunState{"Run"};
    static constexpr Engine::NameId AttackState{"Attack"};
    static constexpr Engine::NameId SpecialAttackState{"Attack2"};
    static constexpr Engine::NameId DeathState{"Death"};
    static constexpr Engine::NameId JumpState{"Jump"};

    // Must hold no null pointers, since each entry is used unchecked.
    std::vector<Animator*> m_Animators;

    void Idle() const { Trigger(IdleState); }
    void Run() const { Trigger(RunState); }
    void Attack(bool specialAttack) const { Trigger(specialAttack ? SpecialAttackState : AttackState); }
    void Die() const { Trigger(DeathState); }
    void Jump() const { Trigger(JumpState); }

private:
    void Trigger(Engine::NameId state) const;
};

}  // namespace Telvaro
