/*
 * Drives two fills through a shader property: the main one moves to the new ratio at once, and the
 * white one follows later on a loss. The previous ratio decides between loss and gain, while one
 * sequence moves the fills and a separate tween fades the bar out.
 */
#include "game/level/effects/HealthBar.h"

#include "engine/graphics/SpriteRenderer.h"

namespace Telvaro {

namespace {

constexpr Engine::FloatProperty Progress{"_Progress"};

Color ColorFor(float healthRatio) {
    // The limits belong to the lower band: 0.25 is red, 0.5 is yellow and 0.51 is green.
    if (healthRatio <= 0.25f) return Colors::Red;
    return healthRatio <= 0.5f ? Colors::Yellow : Colors::Green;
}

Tween FillTo(SpriteRenderer& bar, float progress, float duration) {
    return Tween::To(bar, bar.m_Properties[Progress], progress, duration);
}

}  // namespace

void HealthBar::ResetHealthBar() {
    // Stopped before hiding, so that no pending step moves the fills or starts a fade after the
    // reset.
    _barSequence.Stop();
    HideAllAtOnce();
    SetProgress(*m_MainBar, 1);
    SetProgress(*m_WhiteBar, 1);
    _prevRatio = 1;
}

void HealthBar::UpdateHealthBar(float healthRatio) {
    m_MainBar->m_Color = ColorFor(healthRatio);
    ShowBar();

    _barSequence.Stop();
    _barSequence = NewSequence().Then(FillTo(*m_MainBar, healthRatio, 0.2f));
    // A gain lifts both fills together. A loss, or an unchanged ratio, takes 0.2 + 0.25 + 0.3 =
    // 0.75 seconds before the fade begins.
    if (healthRatio > _prevRatio) {
        _barSequence.With(FillTo(*m_WhiteBar, healthRatio, 0.2f));
    } else {
        _barSequence.Wait(0.25f).Then(FillTo(*m_WhiteBar, healthRatio, 0.3f)).Call([this] { HideBar(); });
    }
    _prevRatio = healthRatio;
}

void HealthBar::ShowBar() {
    if (_isShown) return;
    _hideSequence.Stop();
    SetAlpha(1);
    _isShown = true;
}

void HealthBar::HideBar() {
    // Cleared as the fade starts, so that an update during it makes ShowBar cancel the fade and
    // restore full alpha.
    _isShown = false;
    _hideSequence = Tween::Custom(*this, m_Bg->m_Color.a, 0, 0.25f, [this](float alpha) { SetAlpha(alpha); });
}

void HealthBar::HideAllAtOnce() {
    _hideSequence.Stop();
    _isShown = false;
    SetAlpha(0);
}

void HealthBar::SetAlpha(float alpha) {
    for (SpriteRenderer* part : {m_Bg, m_MainBar, m_WhiteBar}) part->m_Color.a = alpha;
}

void HealthBar::SetProgress(SpriteRenderer& bar, float progress) {
    bar.m_Properties[Progress] = progress;
}

}  // namespace Telvaro
