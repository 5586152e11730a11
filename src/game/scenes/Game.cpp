/*
 * Starts the game in a scene chosen by name. Launch looks the name up in one table, resets shared
 * state, loads the catalogue, registers a builder for each scene and loads the chosen one. An
 * unknown name or a failed catalogue load returns false before any scene is registered.
 */
#include "game/Game.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/data/Catalogue.h"
#include "game/foundation/Constants.h"
#include "game/prototype/PlayerMono.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/scenes/workbench/Workbench.h"
#include "game/shell/ResetStatics.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {
namespace {

struct SceneEntry {
    /// What `--scene` takes.
    std::string_view Name;
    int Index = 0;
    void (*Build)(Node& root) = nullptr;
};

constexpr SceneEntry AllScenes[] = {
    {"", Constants::ANALYTICS_SCENE_INDEX, BuildStartScene},
    {"splash", Constants::SPLASH_SCENE_INDEX, BuildSplashScene},
    {"menu", Constants::MAIN_MENU_SCENE_INDEX, BuildMenuScene},
    {"level", Constants::GAMEPLAY_SCENE_INDEX, BuildLevelScene},
    {"arena", ArenaSceneIndex, BuildArenaScene},
    {"gallery", GallerySceneIndex, BuildGalleryScene},
};

std::string UnknownSceneMessage(std::string_view name) {
    std::string message = fmt::format("There is no scene \"{}\". The scenes are:", name);
    for (const SceneEntry& scene : AllScenes) {
        // Entries without a name are left out, as they would add only a blank.
        if (!scene.Name.empty()) message += fmt::format(" {}", scene.Name);
    }
    return message;
}

}  // namespace

bool Launch(std::string_view sceneName, std::string& error) {
    const auto first = std::find_if(std::begin(AllScenes), std::end(AllScenes),
                                    [sceneName](const SceneEntry& scene) { return scene.Name == sceneName; });
    // Checked before anything is reset, so a mistyped name leaves the state as it was.
    if (first == std::end(AllScenes)) {
        error = UnknownSceneMessage(sceneName);
        return false;
    }
    ResetStatics();
    PlayerMono::CurrentPowerupType = PowerupTypes::None;
    // Must come before any scene is built, since builders such as the battle's read units and gear
    // from the catalogue.
    if (!LoadCatalogue(error)) return false;

    for (const SceneEntry& scene : AllScenes) {
        // Every scene is registered, not just the chosen one, so a later load by index finds its
        // builder.
        Engine::GetScenes().Register(scene.Index, [build = scene.Build](Node& root) {
            // Built only while the world holds no SystemRoot, so any scene can be the first to
            // start.
            if (!Engine::GetWorld().Find<SystemRoot>()) BuildPersistentObjects(root);
            BuildSceneServices(root);
            build(root);
        });
    }
    Engine::GetScenes().Load(first->Index);
    return true;
}

}  // namespace Telvaro
