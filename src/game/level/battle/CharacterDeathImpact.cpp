/*
 * Waits for its own unit's death and then, at the spot where the unit is, sets off the one effect
 * that its config names.
 */
#include "game/level/battle/CharacterDeathImpact.h"

#include "game/data/CharacterConfigData.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/Health.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/effects/AreaDamage.h"
#include "game/level/effects/CoinCollector.h"
#include "game/level/effects/Fire.h"
#include "game/level/effects/FxManager.h"
#include "game/level/effects/ProjectilePool.h"

namespace Telvaro {

void CharacterDeathImpact::GetComps() {
    m_Character = GetNode().Get<Character>();
}

void CharacterDeathImpact::OnFirstFrame() {
    m_Character->CharacterHealth->OnDeath.Subscribe(this, &CharacterDeathImpact::OnDeath);
}

void CharacterDeathImpact::OnDeath() {
    const CharacterConfigData& config = *m_Character->ConfigData;
    const Vec3 position = GetNode().Position();
    // The mask follows from the dying unit's side, so that a blast or fire is aimed at those it
    // fought: a friendly unit's death targets enemies.
    const Engine::LayerMask opponents = UnitLayers::OpponentsOf(config.IsFriendly);
    switch (config.DeathImpactType) {
        case DeathImpactType::None: break;
        case DeathImpactType::CoinDrop: CoinCollector::Instance->CollectCoins(position); break;
        case DeathImpactType::PoisonBlast:
            FxManager::Instance->PlayVioletBlastParticle(position);
            DealAreaDamage(position, config.DeathImpactRadius, opponents, config.DeathImpactDamage, config.IsFriendly);
            break;
        case DeathImpactType::FireSpread:
            FxManager::Instance->PlayFireExplosion(position);
            // The pool may have no fire to give, and then only the explosion is played. The fire
            // is handed the position, targets and side, not the dead unit.
            if (Fire* fire = ProjectilePool::GetFire()) fire->Activate(position, opponents, config.IsFriendly);
            break;
    }
}

}  // namespace Telvaro
