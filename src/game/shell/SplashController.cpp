#include "game/shell/SplashController.h"

#include "game/shell/SceneLoader.h"

namespace Telvaro {

void SplashController::OnFirstFrame() {
    SceneLoader::Instance().RegisterJobProcess();
    // The load stops this sequence with all the others, so the job stays registered and later loads take a frame more.
    NewSequence().Wait(m_StartDelay).Call([] { SceneLoader::Instance().LoadLevel(); }).Call([] {
        SceneLoader::Instance().UnregisterJobProcess();
    });
}

}  // namespace Telvaro
