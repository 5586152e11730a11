/*
 * Steps through the nights of one level and answers questions about them. InitWave picks the
 * level's entry in the collection and sets the index to -1, and ProceedToNextWave moves it on
 * until the last night. The waves stay those that InitWave picked, while the threshold reads the
 * stored level number anew.
 */
#include "game/data/WaveProgressionData.h"

#include <algorithm>

#include "game/data/ChestProgressionSo.h"
#include "game/foundation/Stored.h"

namespace Telvaro {

namespace {

template <class Predicate>
int IndexOfFirst(const std::vector<WaveData>& waves, Predicate matches) {
    const auto found = std::find_if(waves.begin(), waves.end(), matches);
    return found == waves.end() ? -1 : static_cast<int>(found - waves.begin());
}

}  // namespace

void WaveProgressionData::InitWave() {
    m_CurrentWaveIndex = -1;
    _currentLevelWave = GetWavesByLevel();
}

bool WaveProgressionData::ProceedToNextWave() {
    // With three waves the index goes from -1 to 0, 1 and 2; the fourth call returns true and
    // leaves it at 2.
    if (IsLastWave()) return true;
    ++m_CurrentWaveIndex;
    return false;
}

const WaveData& WaveProgressionData::GetCurrentWaveData() const {
    return Waves()[std::max(0, m_CurrentWaveIndex)];
}

int WaveProgressionData::GetCurrentThreshold() const {
    // A threshold of 5 becomes 15 at level 3. The level number is not capped here, so replayed
    // waves keep asking for more.
    return SaturatingMultiply(GetCurrentWaveData().XpThreshold, Stored::LevelNumber());
}

int WaveProgressionData::FindDoorIndex(int index) const {
    // 0 marks a wave that opens no door, so a search for it would find such a wave.
    if (index == 0) return -1;
    return IndexOfFirst(Waves(), [index](const WaveData& wave) { return wave.DoorUnlockIndex == index; });
}

int WaveProgressionData::FindSpecialCharacterIndex(SpecialCharacterType type) const {
    return IndexOfFirst(Waves(), [type](const WaveData& wave) { return wave.UnlockSpecial == type; });
}

std::vector<const WaveEnemy*> WaveProgressionData::GetFullEnemySet() const {
    std::vector<const WaveEnemy*> entries;
    for (const WaveDataPerLevel& level : m_WaveCollection) {
        for (const WaveData& wave : level.Waves) {
            for (const auto& entry : wave.WaveEnemies) {
                // Compares addresses, not contents: two equal entries that are held separately
                // both stay.
                if (std::find(entries.begin(), entries.end(), entry.get()) == entries.end()) {
                    entries.push_back(entry.get());
                }
            }
        }
    }
    return entries;
}

void WaveProgressionData::SyncChestDrop() {
    ChestProgression->CreateProgression(GetTotalWaveCount());
}

std::size_t WaveProgressionData::GetWavesByLevel() const {
    // With 10 levels, number 3 gives index 2 and number 12 gives 9. It counts on a level number of
    // at least 1 and a filled collection, since the unsigned subtraction would wrap below 0.
    return std::min(static_cast<std::size_t>(Stored::LevelNumber()), m_WaveCollection.size()) - 1;
}

}  // namespace Telvaro
