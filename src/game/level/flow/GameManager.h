#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Engine {
class VirtualCamera;
}  // namespace Engine

namespace Telvaro {

class AmbienceController;
class ChestManager;
class CloudsManager;
class GameOverUi;
class HudUi;
class LevelCompleteUI;
class PreBattleUi;

/// Directs a level from one phase to the next: the intro, day, nightfall, dawn and the two endings.
class GameManager : public Component {
public:
    static constexpr int ExecutionOrder = -5;
    static inline Ref<GameManager> Instance;

    Camera* MainCamera = nullptr;
    /// The wait between choosing the combat camera and starting the fight.
    float m_CameraPanDuration = 0;
    Engine::VirtualCamera* m_CombatCam = nullptr;
    Engine::VirtualCamera* m_ChestCam = nullptr;
    PreBattleUi* m_PreBattleUi = nullptr;
    HudUi* m_HudUi = nullptr;
    GameOverUi* m_GameOverUi = nullptr;
    LevelCompleteUI* m_levelCompleteUI = nullptr;
    ChestManager* m_ChestManager = nullptr;
    AmbienceController* m_AmbienceController = nullptr;
    CloudsManager* m_CloudsManager = nullptr;
    /// Starts the first day at creation, without the intro, the HUD or the level-start report.
    bool m_SkipClouds = false;

    /// A day begins.
    Event<> OnPreBattleStart;
    /// The player has ended the day.
    Event<> OnPreBattleEnd;

    /// Brings the day: at once and unannounced for the first one, else with a dawn.
    void GoToChest(bool animate);
    /// Brings the night and its wave. Does nothing while night is already falling.
    void GoToCombat();
    void LevelFailed();
    /// Ends the level as won, whatever waves are left.
    void LevelComplete();

    /// Finds the cameras, the HUD, the day's panel, the chest and the ambience in the scene.
    void GetComps();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnCloudSequenceEnd();
    void BeginDay();
    void StartFight();
    void MoveToCam(bool toCombatCam);

    Sequence _nightfall;
};

}  // namespace Telvaro
