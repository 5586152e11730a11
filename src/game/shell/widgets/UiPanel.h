#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The base of every screen and popup, which fades a canvas group in and out and ends as it was last asked to.
class UiPanel : public Component {
public:
    static constexpr float FadeDuration = 0.5f;

    bool IsPopup = false;
    /// On the panel's own node or below it. Its node is active while the panel is shown.
    CanvasGroup* m_CanvasGroup = nullptr;

    /// Not raised for a fade that a later request has cut short.
    Event<> OnShowComplete;
    Event<> OnHideComplete;

    virtual void Show(bool animate);
    virtual void Hide(bool animate);

    /// True until a hide has finished.
    bool IsShown() const;

protected:
    /// For a panel that outlives its scene, whose fade the load would otherwise stop half way.
    void FinishFadesOnSceneLoad();

private:
    void Fade(float from, float to, bool animate, Engine::Callback<> onComplete);
    void FinishHiding();

    Tween _fade;
    bool _hiding = false;
};

}  // namespace Telvaro
