#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

struct CharacterConfigData;

/// Draws how many enemies a night brings and when, and sends them in from the right edge of the field.
class EnemyController : public Component {
public:
    static inline Ref<EnemyController> Instance;

    /// The two ends of the range of y. Ordinary enemies take its halves in turn, and bosses the middle line.
    Vec2 m_SpawnAreaY;
    float m_SpawnAreaX = 0;
    /// Known in full from the start of the night. Only this class sets it.
    int CurrentWaveEnemyCount = 0;

    void StartSpawningEnemies();
    void StopSpawningEnemies();
    /// Sends in the current wave's first boss at once, as one enemy more.
    void SpawnBoss();

private:
    void OnCreate() override;

    float Middle() const;
    void SpawnSingleEnemy(const CharacterConfigData* config);
    void Spawn(const CharacterConfigData* config, float y);

    Vec2 _firstRange;
    Vec2 _secondRange;
    int _current = 0;
    std::vector<Sequence> _spawnSequences;
};

}  // namespace Telvaro
