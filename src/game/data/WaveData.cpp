/*
 * Sums and lays out a level's waves; the sum restarts at 0, so UpdateXp may be repeated.
 */
#include "game/data/WaveData.h"

namespace Telvaro {

bool WaveDataPerLevel::UpdateXp() {
    if (Waves.empty()) return false;
    TotalXpInWave = 0;
    for (const WaveData& wave : Waves) TotalXpInWave = SaturatingAdd(TotalXpInWave, wave.XpThreshold);
    return true;
}

void WaveDataPerLevel::Create(int number) {
    Waves.assign(std::max(0, number), {});
}

}  // namespace Telvaro
