/*
 * Gives static access to the level's pools through the instance registered at creation, so a pool
 * component must exist before the first call. The getters return an object as it is: the caller
 * has to activate it, and that call overwrites whatever flight or fire was still running.
 */
#pragma once

#include "game/foundation/LazyPool.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Fire;
class LeviathanAxe;
class Projectile;

/// Hands out the level's projectiles and fire patches in turn, whether or not they are still in use.
class ProjectilePool : public Component {
public:
    // Each kind has its own pool, so a volley of arrows cannot cut short a fireball.
    LazyPool<Projectile> m_ArrowPool;
    LazyPool<Projectile> m_DaggerPool;
    LazyPool<Projectile> m_AxePool;
    LazyPool<Projectile> m_BlackSkullOrbPool;
    LazyPool<Projectile> m_SkullOrbPool;
    LazyPool<Projectile> m_FireballPool;
    LazyPool<Projectile> m_ShellPool;
    LazyPool<Fire> m_FirePool;
    // There is a single axe, not a pool. Throwing it again before it is back redirects that same
    // axe and drops its first flight.
    LeviathanAxe* m_LeviathanAxe = nullptr;

    static Projectile* GetArrow() { return _instance->m_ArrowPool.GetItem(); }
    static Projectile* GetDagger() { return _instance->m_DaggerPool.GetItem(); }
    static Projectile* GetAxe() { return _instance->m_AxePool.GetItem(); }
    static Projectile* GetBlackSkullOrb() { return _instance->m_BlackSkullOrbPool.GetItem(); }
    static Projectile* GetSkullOrb() { return _instance->m_SkullOrbPool.GetItem(); }
    static Projectile* GetFireball() { return _instance->m_FireballPool.GetItem(); }
    static Projectile* GetShotgunShell() { return _instance->m_ShellPool.GetItem(); }
    static Fire* GetFire() { return _instance->m_FirePool.GetItem(); }
    static LeviathanAxe* GetLeviathanAxe() { return _instance->m_LeviathanAxe; }

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<ProjectilePool> _instance;
};

}  // namespace Telvaro
