/*
 * Picks the level's wave data at creation, then moves through it one wave per fight.
 * StartNextProgression advances the wave and starts its enemies. When CombatManager raises
 * OnCombatEnd, the index still points to the wave just fought, so its rewards are read from the
 * current data.
 */
#include "game/level/flow/ProgressionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/services/Store.h"
#include "game/data/CharacterConfigData.h"
#include "game/data/WaveProgressionData.h"
#include "game/foundation/Helper.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/Stored.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/screens/LevelCompleteUI.h"
#include "game/level/screens/ToasterUi.h"
#include "game/shell/AnalyticsManager.h"

namespace Telvaro {

namespace {

constexpr float DoorDelay = 5;

bool HasBoss(const WaveData& wave) {
    return std::any_of(wave.WaveEnemies.begin(), wave.WaveEnemies.end(),
                       [](const auto& entry) { return entry->EnemyConfig->IsBoss; });
}

void OpenDoor(int index) {
    LoadoutsManager::Instance->UnlockLoadout(index);
    // Doors are indexed from 0 but announced from 1, so index 2 is shown as door 3.
    ToasterUi::QueToaster(fmt::format("Door {0} unlocked!", index + 1), 4, ToasterType::Positive);
}

}  // namespace

void ProgressionManager::OnCreate() {
    Instance = this;
    const int authored = static_cast<int>(m_ProgressionCollection.size());
    // With 10 authored levels, level 12 plays the tenth, at index 9. The level number must be at
    // least 1, since 1 is taken off to get the index.
    const int level = std::min(Stored::LevelNumber(), authored);
    _progressionData = m_ProgressionCollection[level - 1];
    _progressionData->InitWave();
}

void ProgressionManager::OnFirstFrame() {
    CombatManager::Instance->OnCombatEnd.Subscribe(this, &ProgressionManager::OnCombatEnd);
}

void ProgressionManager::StartNextProgression() {
    // Has to come first, because the report and the boss check below read the current wave.
    _progressionData->ProceedToNextWave();
    AnalyticsManager::SendWaveStart(GetWaveIndex());
    EnemyController::Instance->StartSpawningEnemies();
    if (HasBoss(_progressionData->GetCurrentWaveData())) {
        ToasterUi::QueToaster("BOSS INCOMING!", 5, ToasterType::Negative);
    }
}

void ProgressionManager::OnCombatEnd() {
    AnalyticsManager::SendWaveEnd(GetWaveIndex());

    const WaveData& wave = _progressionData->GetCurrentWaveData();
    // An index of 0 means that the wave opens no door.
    if (const int door = wave.DoorUnlockIndex; door > 0) Delay(DoorDelay, [door] { OpenDoor(door); });
    if (wave.UnlockSpecial == SpecialCharacterType::Grimholt) Engine::GetStore().SetInt(SaveKeys::GrimholtRevealed, 1);
    if (wave.UnlockSpecial == SpecialCharacterType::Vorstag) Engine::GetStore().SetInt(SaveKeys::VorstagRevealed, 1);
    if (_progressionData->IsLastWave()) m_LevelCompleteUI->Show(true);
}

int ProgressionManager::GetWaveIndex() const {
    // An index of -1 reads as 0 and one of 120 as 99. GameManager takes the unclamped index from
    // the data itself.
    return std::clamp(_progressionData->GetCurrentWaveIndex(), 0, 99);
}

const ChestProgressionSo& ProgressionManager::GetChestProgression() const {
    return *_progressionData->ChestProgression;
}

void ProgressionManager::GetAllProgression() {
    m_ProgressionCollection = Helper::GetAllData<WaveProgressionData>(AssetIndex::DataFolder);
}

}  // namespace Telvaro
