#include "game/shell/SplashController.h"

#include "game/shell/SceneLoader.h"

namespace Telvaro {

void SplashController::OnFirstFrame() {
    SceneLoader& loader = SceneLoader::Instance();
    loader.RegisterJobProcess();
    // The load stops this sequence with all the others, so the job stays registered and later loads take a frame more.
    const auto load = [&loader] { loader.LoadLevel(); };
    const auto release = [&loader] { loader.UnregisterJobProcess(); };
    NewSequence().Wait(m_StartDelay).Call(load).Call(release);
}

}  // namespace Telvaro
