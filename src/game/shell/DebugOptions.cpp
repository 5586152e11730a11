/*
 * Offers scene and store actions as named commands of the debug console. AddTo registers them, and
 * those that change scenes go through SceneLoader, which ignores them during a load.
 */
#include "game/shell/DebugOptions.h"

#include "engine/services/Store.h"
#include "engine/ui/DebugConsole.h"
#include "game/foundation/Stored.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro::DebugOptions {

void LoadLevel() {
    SceneLoader::Instance().LoadLevel();
}

void GoToNextLevel() {
    // Raised first, because LoadLevel reads the level number. The raise stands even if the loader
    // is busy and ignores the request.
    Stored::RaiseLevelNumber();
    LoadLevel();
}

void ResetData() {
    // Emptied before the splash is requested, so that the scene starts from an empty store.
    Engine::GetStore().DeleteAll();
    SceneLoader::Instance().LoadSplash();
}

void EnableFPS() {
    SystemRoot::EnableFps();
}

void AddTo(Engine::DebugConsole& console) {
    console.AddOption("LoadLevel", LoadLevel);
    console.AddOption("CompleteLevel", CompleteLevel);
    console.AddOption("GoToNextLevel", GoToNextLevel);
    console.AddOption("Add100Coin", Add100Coin);
    console.AddOption("Add100Gem", Add100Gem);
    console.AddOption("ResetData", ResetData);
    console.AddOption("EnableFPS", EnableFPS);
}

}  // namespace Telvaro::DebugOptions
