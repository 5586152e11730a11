/*
 * Assembles a level under one root node and wires its parts to each other. The cameras and the
 * land come first, then the screens, then the camp, the battle and the effects, which take what
 * earlier builders returned: a screen, the base's health, a HUD icon. The directors come last,
 * since they are handed the cloud intro and the ending screens. The order of the calls follows
 * these references and can't be shuffled freely.
 */
#include "game/scenes/level/LevelScene.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraRig.h"
#include "game/data/Catalogue.h"
#include "game/foundation/Stored.h"
#include "game/level/effects/CamShake.h"
#include "game/level/effects/PerspectiveCamResizer.h"
#include "game/level/flow/GameManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/level/screens/HudUi.h"
#include "game/scenes/Theme.h"
#include "game/scenes/battle/Battle.h"
#include "game/scenes/battle/Effects.h"
#include "game/scenes/camp/Camp.h"
#include "game/scenes/level/Ambience.h"
#include "game/scenes/level/CloudIntro.h"
#include "game/scenes/level/GameOverScreen.h"
#include "game/scenes/level/HudScreen.h"
#include "game/scenes/level/LevelCompleteScreen.h"
#include "game/scenes/level/PreBattleScreen.h"
#include "game/scenes/level/Scenery.h"
#include "game/scenes/level/ToastScreen.h"

namespace Telvaro {

namespace {

// Shared by the rig's blend and the game manager's pan, so that both take equally long.
constexpr float PanDuration = 1;

// The resizer gets the same distance at which the node is placed, so the two can't drift apart.
Engine::VirtualCamera& AddViewpoint(Node& root, std::string name, Vec2 centre, float distance) {
    Node& node = root.AddChild(std::move(name), {centre, -distance});
    node.Add<PerspectiveCamResizer>().m_BaseDistance = distance;
    return node.Add<Engine::VirtualCamera>();
}

void AddCameras(Node& root) {
    Engine::VirtualCamera& chest = AddViewpoint(root, "ChestCamera", {0, 0}, 10);
    // Further back and to the right, for a boss that is met at the very end of the field, even on the tallest phone.
    Engine::VirtualCamera& combat = AddViewpoint(root, "CombatCamera", {0.09f, -0.1f}, 11.1f);
    combat.GetNode().Get<PerspectiveCamResizer>()->m_ReferenceHeight = 2040;
    combat.GetNode().Add<CamShake>().m_GameCam = &combat;

    // Starts where the chest camera stands; both nodes are children of root, so the local position
    // carries over.
    Node& main = root.AddChild("MainCamera", chest.GetNode().LocalPosition);
    main.Add<Camera>().m_Background = Theme::Midnight;
    auto& rig = main.Add<Engine::CameraRig>();
    rig.m_Cameras = {&chest, &combat};
    rig.m_BlendDuration = PanDuration;
}

const Landscape& CurrentLandscape() {
    const std::vector<Landscape>& lands = GetCatalogue().Landscapes;
    // Level numbers count from one, and levels past the end of the list keep its last landscape:
    // of four, level 2 takes index 1 and level 9 takes index 3. The list must not be empty.
    return lands[std::min<std::size_t>(Stored::LevelNumber(), lands.size()) - 1];
}

}  // namespace

void BuildLevelScene(Node& root) {
    AddCameras(root);
    const Landscape& land = CurrentLandscape();
    const Scenery scenery = BuildScenery(root, land);
    BuildAmbience(root, scenery, land);

    RectNode& screens = AddCanvas(root, {.name = "Screens", .order = 10});
    HudUi& hud = BuildHudScreen(screens);
    PreBattleUi& preBattle = BuildPreBattleScreen(screens);
    BuildToastScreen(screens);

    BuildCamp(root, preBattle);
    BuildBattle(root, scenery.Base);
    // Needs the HUD built already, with a node called Icon under its coin group.
    BuildEffects(root, *hud.m_CoinAlpha->GetNode().Find("Icon"));

    Node& directors = root.AddChild("Directors");
    RectNode& endings = AddCanvas(root, {.name = "Endings", .order = 50});
    auto& game = directors.Add<GameManager>();
    game.m_CameraPanDuration = PanDuration;
    game.m_CloudsManager = &BuildCloudIntro(root);
    game.m_GameOverUi = &BuildGameOverScreen(endings);
    game.m_levelCompleteUI = &BuildLevelCompleteScreen(endings);
    game.GetComps();

    auto& progression = directors.Add<ProgressionManager>();
    progression.m_LevelCompleteUI = game.m_levelCompleteUI;
    // The callback refers to progression itself, so the component has to be alive when it runs.
    GetCatalogue().Index.Author([&progression] { progression.GetAllProgression(); });
}

}  // namespace Telvaro
