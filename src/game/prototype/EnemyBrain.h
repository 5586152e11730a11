#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;

/// The enemy side's list of troops. It spawns none, whatever its settings.
class EnemyBrain : public Component {
public:
    Vec2 m_SpawnPosRangeX;
    Vec2 m_SpawnPosRangeY;
    float m_SpawnDelay = 0;
    float m_FailedSpawnDelay = 0;
    bool m_IsPaused = false;

    const std::vector<Character*>& ActiveEnemyTroops() const { return _activeEnemyTroops; }

private:
    std::vector<Character*> _activeEnemyTroops;
};

}  // namespace Telvaro
