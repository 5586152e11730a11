#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class ChestProgressionSo;
class LevelCompleteUI;
class WaveProgressionData;

/// Walks a level through its waves, and hands out what each one earns: a door, a hero or the victory.
class ProgressionManager : public Component {
public:
    static constexpr int ExecutionOrder = -10;
    static inline Ref<ProgressionManager> Instance;

    LevelCompleteUI* m_LevelCompleteUI = nullptr;
    /// One for each level, and at least one. Later levels play the last.
    std::vector<WaveProgressionData*> m_ProgressionCollection;

    /// Moves on to the next wave and starts its enemies.
    void StartNextProgression();

    /// The data of the level that is being played.
    WaveProgressionData& GetCurrentWave() const { return *_progressionData; }
    /// Of the last wave that started; 0 before the first.
    int GetWaveIndex() const;
    const ChestProgressionSo& GetChestProgression() const;

    /// Fills the collection with every authored level.
    void GetAllProgression();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnCombatEnd();

    WaveProgressionData* _progressionData = nullptr;
};

}  // namespace Telvaro
