/*
 * Gives each kind of effect its own ring and a short method that passes that ring to one shared
 * routine, which moves a system and plays it. A burst of one effect therefore does not use up the
 * systems of another.
 */
#pragma once

#include "game/foundation/LazyPool.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/Singleton.h"

namespace Telvaro {

/// Plays the level's particle effects, each from a ring of ready-made systems.
class FxManager : public Singleton<FxManager> {
public:
    using Ring = LazyPool<ParticleSystem>;

    Ring m_PoofParticles;
    Ring m_ItemSparkleParticles;
    Ring m_BoneExplosion;
    Ring m_FireExplosions;
    Ring m_VioletBlastParticles;
    Ring m_RedLaserExplosions;
    Ring m_FireballExplosions;
    Ring m_BeamUpChargeParticles;

    // The one effect whose colour the caller picks; the rest play as their systems are set up.
    void PlayPoofExplosion(Vec3 position, Color color);
    void PlayItemSparkleParticle(Vec3 position) { PlayParticle(position, m_ItemSparkleParticles); }
    // Keeps x and y but puts the effect at depth -1 whatever the caller's z, so (2, 3, 5) becomes
    // (2, 3, -1).
    void PlayBoneExplosion(Vec3 position) { PlayParticle({position.x, position.y, -1}, m_BoneExplosion); }
    void PlayFireExplosion(Vec3 position) { PlayParticle(position, m_FireExplosions); }
    void PlayVioletBlastParticle(Vec3 position) { PlayParticle(position, m_VioletBlastParticles); }
    void PlayRedLaserExplosion(Vec3 position) { PlayParticle(position, m_RedLaserExplosions); }
    void PlayFireballExplosion(Vec3 position) { PlayParticle(position, m_FireballExplosions); }
    void PlayBeamUpChargeParticle(Vec3 position) { PlayParticle(position, m_BeamUpChargeParticles); }

private:
    // Static because the ring passed in holds all the state it needs.
    static void PlayParticle(Vec3 position, Ring& pool);
};

}  // namespace Telvaro
