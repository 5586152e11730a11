/*
 * Turns the current wave's entries into timed sequences, one for each entry that has a config.
 * Counts and intervals are drawn while the sequences are built, so the schedule is fixed before
 * the first enemy appears. Timed spawns and the boss both pass through `SpawnSingleEnemy`, which
 * picks the height, and then `Spawn`, which gets a unit, resets it and activates it.
 */
#include "game/level/battle/EnemyController.h"

#include "game/data/CharacterConfigData.h"
#include "game/data/WaveProgressionData.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/ProgressionManager.h"

namespace Telvaro {

namespace {

/// Keeps ordinary enemies off the line on which bosses walk.
constexpr float MiddleClearance = 0.05f;

const auto& CurrentEntries() {
    return ProgressionManager::Instance->GetCurrentWave().GetCurrentWaveData().WaveEnemies;
}

}  // namespace

void EnemyController::OnCreate() {
    Instance = this;
    // With an area from -2 to 2 the bands are -2 to -0.05 and 0.05 to 2. They are worked out once,
    // whereas the boss's line is read from the area at each spawn.
    _firstRange = {m_SpawnAreaY.x, Middle() - MiddleClearance};
    _secondRange = {Middle() + MiddleClearance, m_SpawnAreaY.y};
}

float EnemyController::Middle() const {
    return Engine::Lerp(m_SpawnAreaY.x, m_SpawnAreaY.y, 0.5f);
}

void EnemyController::StartSpawningEnemies() {
    CurrentWaveEnemyCount = 0;
    for (const auto& entry : CurrentEntries()) {
        if (!entry->EnemyConfig) continue;

        const int count = entry->MinMaxCount.Draw();
        CurrentWaveEnemyCount += count;

        const Sequence spawns = _spawnSequences.emplace_back(NewSequence());
        // The first wait is the entry's own delay, and the later ones are drawn. A delay of 2 and
        // draws of 1 and 3 bring enemies at 2, 3 and 6.
        float delay = entry->InitialDelay;
        for (int i = 0; i < count; ++i) {
            spawns.Wait(delay).Call([this, config = entry->EnemyConfig] { SpawnSingleEnemy(config); });
            delay = entry->MinMaxInterval.Draw();
        }
    }
}

void EnemyController::StopSpawningEnemies() {
    // Units already on the field stay, and so does the count. Starting only appends sequences, so
    // they leave the list here.
    for (const Sequence& spawns : _spawnSequences) spawns.Stop();
    _spawnSequences.clear();
}

void EnemyController::SpawnBoss() {
    for (const auto& entry : CurrentEntries()) {
        if (!entry->EnemyConfig || !entry->EnemyConfig->IsBoss) continue;

        SpawnSingleEnemy(entry->EnemyConfig);
        ++CurrentWaveEnemyCount;
        return;
    }
}

void EnemyController::SpawnSingleEnemy(const CharacterConfigData* config) {
    const Vec2 band = _current == 0 ? _firstRange : _secondRange;
    // A boss uses up a turn too, although it ignores the band.
    _current = (_current + 1) % 2;
    Spawn(config, config->IsBoss ? Middle() : Random::Range(band.x, band.y));
}

void EnemyController::Spawn(const CharacterConfigData* config, float y) {
    Character* unit = CharacterSpawner::GetCharacter(config);
    if (!unit) return;

    // The spawner may hand back a unit that is still in use, and resetting that one would pull it
    // out of the fight. A boss counts as in use for as long as it is in play, even without health.
    const bool taken = config->IsBoss ? unit->IsInPlay() : unit->CharacterHealth->IsAlive();
    if (taken) unit = CharacterSpawner::ForceCreateNewEnemy(config);

    const Vec2 position[] = {{m_SpawnAreaX, y}};
    unit->ResetCharacter();
    unit->ActivateAt(position);
}

}  // namespace Telvaro
