#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Gives the particle system on its node a set of sprites to show.
class ParticleMaker2d : public Component {
public:
    std::vector<const Sprite*> m_Sprites;

    void MakeParticle() const {
        auto* particles = GetNode().Get<ParticleSystem>();
        particles->m_UsesSheet = true;
        particles->m_Sheet = m_Sprites;
    }
};

}  // namespace Telvaro
