/*
 * Listens to the fence's health and answers a loss with a white flash and a brief squeeze.
 */
#include "game/level/effects/Fence.h"

#include "game/level/battle/Health.h"
#include "game/level/effects/SpriteFlash.h"

namespace Telvaro {

void Fence::OnFirstFrame() {
    m_Health->OnHealthChange.Subscribe(this, &Fence::OnHealthChange);
}

void Fence::OnHealthChange(int previous, int current) {
    // A drop from 5 to 4 passes; healing, an unchanged value and the final drop from 1 to 0 do
    // not.
    if (current >= previous || current < 1) return;
    m_Flash->Flash(Colors::White);
    Tween::PunchScale(GetNode(), Vec3(-0.25f), 0.3f);
}

}  // namespace Telvaro
