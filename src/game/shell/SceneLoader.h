#pragma once

#include "game/foundation/SingletonPersistent.h"

namespace Telvaro {

/// Changes scenes behind the loading screen. A request that comes during a load is ignored.
class SceneLoader : public SingletonPersistent<SceneLoader> {
public:
    static constexpr const char* ClassName = "SceneLoader";

    /// Raised just before a load stops every tween, for what outlives the scene and must not be left half way.
    static inline Event<> OnStoppingTweens;
    Event<> OnSceneLoadingFullyComplete;

    /// Any of the screen's parts may be absent.
    CanvasGroup* m_CanvasGroup = nullptr;
    Image* m_StaticBackground = nullptr;
    /// From 0 to 100.
    Slider* m_LoadingSlider = nullptr;
    Label* m_VersionCodeText = nullptr;
    Label* m_LoadingText = nullptr;
    /// Whether the loading screen is up from the start.
    bool m_LoadingFromSplash = false;
    bool m_UpdateText = false;

    void LoadSplash();
    void LoadMainMenu();
    void LoadLevel();
    bool IsLoading() const { return _stage != Stage::Idle; }

    /// While any job is registered, a load takes one frame more.
    void RegisterJobProcess() { ++_waitForJobCount; }
    void UnregisterJobProcess() { --_waitForJobCount; }

private:
    friend void ResetStatics();

    static constexpr float MinimumTimeToLoad = 0.7f;

    enum class Stage { Idle, Requested, Loading, WaitingForJobs, Holding };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void LoadScene(int sceneIndex);
    void FollowProgress();
    void Finish();
    void UpdateSliderAndText(float value);
    void ToggleCanvas(bool on, bool animate);

    static inline int _waitForJobCount = 0;
    Stage _stage = Stage::Idle;
    int _sceneIndex = 0;
    double _startTime = 0;
    /// Unscaled; it tells the request's own frame from the next.
    double _requestTime = 0;
};

}  // namespace Telvaro
