/*
 * Passes a trigger to each enabled animator in the list; disabled ones miss it.
 */
#include "game/level/battle/CharacterAnimation.h"

#include "engine/graphics/Animator.h"

namespace Telvaro {

void CharacterAnimation::Trigger(Engine::NameId state) const {
    for (Animator* animator : m_Animators) {
        if (animator->IsEnabled()) animator->SetTrigger(state);
    }
}

}  // namespace Telvaro
