/*
 * Takes a particle system from the given ring, moves it into place and plays it.
 */
#include "game/level/effects/FxManager.h"

#include "engine/graphics/ParticleSystem.h"

namespace Telvaro {

void FxManager::PlayPoofExplosion(Vec3 position, Color color) {
    // Colours the system at the head of the ring before PlayParticle draws from it, so nothing may
    // take from this ring in between.
    m_PoofParticles.Peek()->m_Color = color;
    PlayParticle(position, m_PoofParticles);
}

void FxManager::PlayParticle(Vec3 position, Ring& pool) {
    ParticleSystem& effect = *pool.GetItem();
    effect.GetNode().SetPosition(position);
    effect.Play();
}

}  // namespace Telvaro
