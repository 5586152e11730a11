#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Telvaro {

struct CharacterConfigData;

/// Draws how many enemies a night brings and when, and sends them in from the right edge of the field.
class EnemyController : public Engine::Component {
public:
    static inline Engine::Ref<EnemyController> Instance;

    /// The two ends of the range of y. Ordinary enemies take its halves in turn, and bosses the middle line.
    Engine::Vec2 m_SpawnAreaY;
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

    Engine::Vec2 _firstRange;
    Engine::Vec2 _secondRange;
    int _current = 0;
    std::vector<Engine::Sequence> _spawnSequences;
};

}  // namespace Telvaro
