/*
 * Looks up the clips for the weapon's sheet whenever an item is equipped or the component is
 * enabled, and keeps the present ones if the sheet has no entry.
 */
#include "game/level/battle/WeaponStance.h"

#include "engine/graphics/SpriteLibrary.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/level/battle/CharacterEquipper.h"

namespace Telvaro {

void WeaponStance::OnCreate() {
    m_Equipper->OnEquipItem.Subscribe(this, &WeaponStance::Refresh);
}

void WeaponStance::Refresh() {
    const auto stance = m_Stances->find(m_Weapon->m_Asset);
    if (stance == m_Stances->end() || stance->second == m_Body->m_Clips) return;

    // Read before the clips are replaced, so that a running soldier goes on running.
    const bool running = m_Body->IsPlaying(CharacterAnimation::RunState);
    m_Body->m_Clips = stance->second;
    if (m_Body->IsRunning()) m_Body->Play(running ? CharacterAnimation::RunState : CharacterAnimation::IdleState);
}

}  // namespace Telvaro
