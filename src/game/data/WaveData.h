#pragma once

#include <memory>
#include <vector>

#include "game/data/BattleTypes.h"
#include "game/foundation/MinMax.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

struct CharacterConfigData;

/// A stream of enemies of one kind within a wave.
struct WaveEnemy {
    const CharacterConfigData* EnemyConfig = nullptr;
    /// From the start of the night's spawning to the first of them.
    float InitialDelay = 1;
    MinMax<int> MinMaxCount{1, 5};
    /// The seconds between two of them, drawn anew each time.
    MinMax<float> MinMaxInterval{4, 5};

    bool operator==(const WaveEnemy&) const = default;
};

/// One night: its enemies and what surviving it unlocks.
struct WaveData {
    int WaveIndex = 0;
    int XpThreshold = 5;
    float SpawnMultiplier = 1;
    /// Waves may share an entry, which the unit pools then count once.
    std::vector<std::shared_ptr<const WaveEnemy>> WaveEnemies;
    /// The loadout whose door opens; 0 for none.
    int DoorUnlockIndex = 0;
    SpecialCharacterType UnlockSpecial = SpecialCharacterType::None;
};

/// The nights of one level, in order.
struct WaveDataPerLevel {
    std::vector<WaveData> Waves;
    int TotalXpInWave = 0;

    /// Authoring: sums the waves' thresholds; false if there are no waves.
    bool UpdateXp();
    /// Authoring: starts that many waves without enemies.
    void Create(int number);
    /// Authoring: the tint of a wave's row in a list.
    static Color GetColor(int /*index*/) { return Colors::Clear; }
};

}  // namespace Telvaro
