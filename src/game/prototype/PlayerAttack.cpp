/*
 * Adds up unpaused frame time and shoots once it reaches the interval, which is worked out from
 * the fire rate in advance.
 */
#include "game/prototype/PlayerAttack.h"

#include <algorithm>

#include "game/data/StatData.h"
#include "game/foundation/GameData.h"
#include "game/prototype/PlayerMono.h"

namespace Telvaro {

void PlayerAttack::UpgradeFireRate() {
    // A rate of 4 gives 0.25 seconds; the lower bound avoids a division by zero and turns a rate
    // of 0 into 1000 seconds.
    _shootInterval = 1 / std::max(m_FireRate->Value(), 0.001f);
}

void PlayerAttack::OnFrame() {
    if (GameData::IsPaused) return;
    _shootTimer += Time::Delta();
    if (_shootTimer < _shootInterval) return;
    _shootTimer = 0;
    PlayerMono::Shoot();
}

}  // namespace Telvaro
