#pragma once

#include <vector>

#include "game/data/WaveData.h"

namespace Telvaro {

class ChestProgressionSo;

/// A level's troops, chest and nights, and the place that the run has reached among those nights.
class WaveProgressionData {
public:
    /// The soldier of each loadout.
    std::vector<const CharacterConfigData*> FriendlyTroopList;
    ChestProgressionSo* ChestProgression = nullptr;
    /// By level number, each with at least one wave; levels past the end replay the last.
    std::vector<WaveDataPerLevel> m_WaveCollection;
    const Sprite* m_NormalWaveIcon = nullptr;
    const Sprite* m_SpecialWaveIcon = nullptr;

    /// Picks the waves for the stored level number and goes back to before the first night.
    void InitWave();
    /// True if there was no further wave to go to.
    bool ProceedToNextWave();

    int GetTotalWaveCount() const { return static_cast<int>(Waves().size()); }
    /// -1 before the first night.
    int GetCurrentWaveIndex() const { return m_CurrentWaveIndex; }
    /// The first wave's, before the first night.
    const WaveData& GetCurrentWaveData() const;
    bool IsLastWave() const { return m_CurrentWaveIndex + 1 >= GetTotalWaveCount(); }
    int GetCurrentThreshold() const;

    /// The index of the first wave that opens the door, or that reveals the hero; -1 if none does.
    int FindDoorIndex(int index) const;
    int FindSpecialCharacterIndex(SpecialCharacterType type) const;

    /// Every enemy entry of every level once, in order of first appearance.
    std::vector<const WaveEnemy*> GetFullEnemySet() const;

    /// Authoring: starts the chest with one empty entry list per wave.
    void SyncChestDrop();

private:
    std::size_t GetWavesByLevel() const;
    const std::vector<WaveData>& Waves() const { return m_WaveCollection[_currentLevelWave].Waves; }

    int m_CurrentWaveIndex = -1;
    /// An index into the collection.
    std::size_t _currentLevelWave = 0;
};

}  // namespace Telvaro
