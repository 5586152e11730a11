/*
 * Steps a wave counter towards its total and raises each new value, logging a line instead once
 * the total is reached.
 */
#include "game/prototype/standalone/WaveManager.h"

#include "engine/services/Log.h"

namespace Telvaro {

void WaveManager::NextWave() {
    if (currentWave >= totalWaves) return Engine::Log::Info("All waves completed!");
    WaveUpdated.Raise(++currentWave, totalWaves);
}

void WaveManager::OnFirstFrame() {
    currentWave = 1;
    totalWaves = 10;
    WaveUpdated.Raise(currentWave, totalWaves);
}

}  // namespace Telvaro
