#include "game/shell/widgets/UiPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "game/shell/SceneLoader.h"

namespace Telvaro {

void UiPanel::Show(bool animate) {
    _hiding = false;
    m_CanvasGroup->GetNode().SetActive(true);
    Fade(0, 1, animate, [panel = Ref(this)] {
        if (panel) panel->OnShowComplete.Raise();
    });
}

void UiPanel::Hide(bool animate) {
    // Otherwise each further tap on a closing panel would bring it back in full.
    if (animate && _hiding && _fade.IsAlive()) return;
    _hiding = true;
    Fade(1, 0, animate, [panel = Ref(this)] {
        if (panel) panel->FinishHiding();
    });
}

bool UiPanel::IsShown() const {
    return m_CanvasGroup->GetNode().IsActive();
}

void UiPanel::FinishFadesOnSceneLoad() {
    SceneLoader::OnStoppingTweens.Subscribe(this, [this] { _fade.Complete(); });
}

void UiPanel::Fade(float from, float to, bool animate, Engine::Callback<> onComplete) {
    _fade.Stop();
    m_CanvasGroup->m_Alpha = animate ? from : to;
    if (animate) {
        _fade = Tween::Alpha(*m_CanvasGroup, to, FadeDuration).OnComplete(std::move(onComplete));
    } else {
        onComplete();
    }
}

void UiPanel::FinishHiding() {
    OnHideComplete.Raise();
    // A listener may have shown the panel again.
    if (_hiding) m_CanvasGroup->GetNode().SetActive(false);
}

}  // namespace Telvaro
