/*
 * Changes scenes in stages that OnFrame advances: Requested, Loading, WaitingForJobs if jobs are
 * registered, Holding and back to Idle. LoadScene records the request and shows the loading
 * screen, and the load itself begins in a later frame. FollowProgress updates the bar and lets the
 * new scene activate, then Finish hides the screen and announces the end. Any stage but Idle
 * blocks further requests.
 */
#include "game/shell/SceneLoader.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Device.h"
#include "engine/services/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/Stored.h"

namespace Telvaro {

using Engine::GetScenes;

void SceneLoader::LoadSplash() {
    LoadScene(Constants::SPLASH_SCENE_INDEX);
}

void SceneLoader::LoadMainMenu() {
    LoadScene(Constants::MAIN_MENU_SCENE_INDEX);
}

void SceneLoader::LoadLevel() {
    Engine::GetStore().SetInt(SaveKeys::CurrentLevelNumber, Stored::LevelNumber());
    LoadScene(Constants::GAMEPLAY_SCENE_INDEX);
}

void SceneLoader::OnCreate() {
    SingletonPersistent::OnCreate();
    _waitForJobCount = 0;
}

void SceneLoader::OnFirstFrame() {
    if (m_VersionCodeText) m_VersionCodeText->m_Text = "Build:" + Engine::GetDevice().Version;
    // A load may have been requested before this first frame, and the lines below would reset its
    // progress and could hide its screen.
    if (IsLoading()) return;
    UpdateSliderAndText(0.1f);
    ToggleCanvas(m_LoadingFromSplash, false);
}

void SceneLoader::OnFrame() {
    switch (_stage) {
        case Stage::Idle: break;
        case Stage::Requested:
            // OnFrame can still run in the frame of the request. Waiting for the next one gives
            // the loading screen a chance to be drawn before the load starts.
            if (Time::Unscaled() == _requestTime) break;
            GetScenes().LoadAsync(_sceneIndex);
            _stage = Stage::Loading;
            [[fallthrough]];
        case Stage::Loading: FollowProgress(); break;
        // Passes after one frame without looking at the job count again, so it does not wait for
        // the jobs to unregister.
        case Stage::WaitingForJobs: _stage = Stage::Holding; break;
        case Stage::Holding:
            // Counted from the request, not from the end of the load: a scene ready after 0.2
            // seconds is held for another 0.5, while one that took longer than 0.7 finishes
            // without further delay.
            if (Time::Now() - _startTime >= MinimumTimeToLoad) Finish();
            break;
    }
}

void SceneLoader::LoadScene(int sceneIndex) {
    if (IsLoading()) return;
    _stage = Stage::Requested;
    _sceneIndex = sceneIndex;
    _startTime = Time::Now();
    _requestTime = Time::Unscaled();

    UpdateSliderAndText(0);
    // The order matters. Listeners get to settle their tweens before StopAll ends them, and the
    // screen's own fade starts last because StopAll would end it as well.
    OnStoppingTweens.Raise();
    Tween::StopAll();
    ToggleCanvas(true, true);
}

void SceneLoader::FollowProgress() {
    UpdateSliderAndText(GetScenes().Progress());
    // From 0.9 on the scene may activate, and the bar is not updated again until Finish.
    if (GetScenes().Progress() < 0.9f) return;
    GetScenes().AllowActivation();
    _stage = _waitForJobCount > 0 ? Stage::WaitingForJobs : Stage::Holding;
}

void SceneLoader::Finish() {
    // Idle comes first, and the fade-out before the event, so that a listener can request the next
    // load and its loading screen is not hidden again.
    _stage = Stage::Idle;
    UpdateSliderAndText(GetScenes().Progress());
    ToggleCanvas(false, true);
    OnSceneLoadingFullyComplete.Raise();
}

void SceneLoader::UpdateSliderAndText(float value) {
    // Cuts off the fraction, so 0.456 shows as 45.
    const int percent = static_cast<int>(value * 100);
    if (m_UpdateText && m_LoadingText) m_LoadingText->m_Text = fmt::format("Loading {}%", percent);
    if (m_LoadingSlider) m_LoadingSlider->SetValue(static_cast<float>(percent));
}

void SceneLoader::ToggleCanvas(bool on, bool animate) {
    const float alpha = on ? 1 : 0;
    if (m_StaticBackground) m_StaticBackground->m_Color.a = alpha;
    if (!m_CanvasGroup) return;

    m_CanvasGroup->GetNode().SetActive(true);
    // Input switches at once, even when the alpha takes 0.1 seconds to follow.
    m_CanvasGroup->m_Interactable = m_CanvasGroup->m_BlocksInput = on;
    if (animate) {
        Tween::Alpha(*m_CanvasGroup, alpha, 0.1f);
    } else {
        m_CanvasGroup->m_Alpha = alpha;
    }
}

}  // namespace Telvaro
