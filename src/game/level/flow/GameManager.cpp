/*
 * Chains the phases of a level through timed sequences. The intro leads to GoToChest, which brings
 * the day and its panel; GoToCombat brings the night, moves the camera and starts the wave;
 * CombatManager calls GoToChest again once the wave is over. Failure and completion store their
 * results at once and show their screens after a delay. The wave index is kept by the progression
 * data and moves on when StartFight runs, so the order of steps around it matters.
 */
#include "game/level/flow/GameManager.h"

#include <fmt/format.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraRig.h"
#include "engine/scene/World.h"
#include "engine/services/Store.h"
#include "game/data/WaveProgressionData.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/Stored.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/flow/AmbienceController.h"
#include "game/level/flow/CloudsManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/HudUi.h"
#include "game/level/screens/LevelCompleteUI.h"
#include "game/level/screens/PreBattleUi.h"
#include "game/level/screens/ToasterUi.h"
#include "game/shell/AnalyticsManager.h"

namespace Telvaro {

namespace {

constexpr float ToastDuration = 5;
constexpr float EndScreenDelay = 2;

int WaveIndex() {
    return ProgressionManager::Instance->GetCurrentWave().GetCurrentWaveIndex();
}

/// The index is still that of the last wave fought, and the player counts from 1.
int ComingNight() {
    // With an index of 4 the fifth wave has been fought, so the coming night is 6.
    return WaveIndex() + 2;
}

Engine::VirtualCamera* FindCamera(std::string_view prefix) {
    for (Engine::VirtualCamera* camera : Engine::GetWorld().FindAll<Engine::VirtualCamera>()) {
        // The first camera whose name starts with the prefix wins; without a match the result is
        // null.
        if (camera->GetNode().Name.starts_with(prefix)) return camera;
    }
    return nullptr;
}

}  // namespace

void GameManager::OnCreate() {
    Instance = this;
    if (m_SkipClouds) {
        // A scene that skips the intro may have no clouds at all.
        if (m_CloudsManager) m_CloudsManager->GetNode().SetActive(false);
        GoToChest(false);
        return;
    }
    MoveToCam(false);
    // The HUD stays hidden until the clouds have gone, and the panel until BeginDay shows it.
    m_HudUi->Hide(false);
    m_PreBattleUi->Hide(false);
}

void GameManager::OnFirstFrame() {
    if (m_SkipClouds) return;
    m_CloudsManager->StartCloudSequence();
    m_CloudsManager->OnCloudsHidden.Subscribe(this, &GameManager::OnCloudSequenceEnd);
    AnalyticsManager::LevelStart();
}

void GameManager::OnCloudSequenceEnd() {
    GoToChest(false);
    m_HudUi->Show(true);
}

void GameManager::GoToChest(bool animate) {
    m_HudUi->ToggleInfoState(false);
    NewSequence()
        .Call([this] { MoveToCam(false); })
        .Call([this, animate] { m_AmbienceController->TurnDay(animate); })
        .Wait(animate ? m_AmbienceController->SwitchDuration : 0)
        .Wait(0.1f)
        .Call([this, animate] {
            if (animate) {
                ToasterUi::QueToaster(fmt::format("DAY {0} / 30", ComingNight()), ToastDuration, ToasterType::Positive);
            }
            BeginDay();
        });
}

void GameManager::BeginDay() {
    OnPreBattleStart.Raise();
    m_PreBattleUi->Show(false);
    m_ChestManager->BringChest();
}

void GameManager::GoToCombat() {
    // A second call during nightfall would queue a second StartFight, and so skip a wave.
    if (_nightfall.IsAlive()) return;
    m_PreBattleUi->Hide(true);
    OnPreBattleEnd.Raise();
    _nightfall = NewSequence()
                     .Call([this] { m_AmbienceController->TurnNight(true); })
                     .Wait(m_AmbienceController->SwitchDuration)
                     .Call([this] {
                         MoveToCam(true);
                         // The number has to be read before StartFight moves the index on, or it
                         // would be one too high.
                         ToasterUi::QueToaster(fmt::format("NIGHT {0} / 30", ComingNight()), ToastDuration,
                                               ToasterType::Negative);
                     })
                     .Wait(m_CameraPanDuration)
                     .Call([this] { StartFight(); });
}

void GameManager::StartFight() {
    // The wave must move on before the fight is announced, because listeners such as the HUD read
    // the current wave's enemy count.
    ProgressionManager::Instance->StartNextProgression();
    CombatManager::Instance->StartCombat();
    m_HudUi->ToggleInfoState(true);
}

void GameManager::LevelFailed() {
    AnalyticsManager::LevelFailed();
    Stored::RaiseTryCount();
    Engine::GetStore().SetInt(SaveKeys::HighestWaveIndex, WaveIndex());
    Delay(EndScreenDelay, [this] { m_GameOverUi->Show(true); });
}

void GameManager::LevelComplete() {
    m_levelCompleteUI->RecordCompletion();
    // Drops the wave index that LevelFailed stores, so a won level leaves none behind.
    Engine::GetStore().DeleteKey(SaveKeys::HighestWaveIndex);
    Engine::GetStore().DeleteKey(SaveKeys::CurrentLevelTryCount);
    Delay(EndScreenDelay, [this] { m_levelCompleteUI->Show(true); });
}

void GameManager::MoveToCam(bool toCombatCam) {
    // Both priorities are written each time, so exactly one of the two cameras holds the 1.
    m_CombatCam->m_Priority = toCombatCam ? 1 : 0;
    m_ChestCam->m_Priority = toCombatCam ? 0 : 1;
}

// The clouds and the two end screens are not looked up here, so they have to be set by other
// means.
void GameManager::GetComps() {
    const Engine::World& world = Engine::GetWorld();
    MainCamera = world.Find<Camera>();
    m_CombatCam = FindCamera("Combat");
    m_ChestCam = FindCamera("Chest");
    m_PreBattleUi = world.Find<PreBattleUi>();
    m_HudUi = world.Find<HudUi>();
    m_ChestManager = world.Find<ChestManager>();
    m_AmbienceController = world.Find<AmbienceController>();
}

}  // namespace Telvaro
