/*
 * Counts down to a periodic refresh that restores the ad badges and unlocks the button. A click
 * swaps the badges for the loading visuals, locks the button, restarts the countdown and then
 * raises the event that owners listen to.
 */
#include "game/shell/widgets/ButtonPlus.h"

#include "engine/ui/Button.h"
#include "game/shell/AnalyticsManager.h"

namespace Telvaro {

namespace {

void SetAllActive(const std::vector<Node*>& nodes, bool active) {
    for (Node* node : nodes) node->SetActive(active);
}

}  // namespace

void ButtonPlus::ChangeCategory(AdCategory category) {
    m_AdCategory = category;
    Refresh();
    _isRefreshDisabled = false;
}

void ButtonPlus::LockButtonFor(float sec) {
    ChangeInteractable(false);
    // The lock has no timer of its own but overwrites the refresh countdown: 5 here locks for five
    // seconds, after which refreshes return to their usual spacing.
    _currentPassedTime = sec;
}

void ButtonPlus::ChangeInteractable(bool flag) {
    LocalButton().m_Interactable = flag;
}

void ButtonPlus::DisableUntilNextRefresh() {
    _isRefreshDisabled = true;
    ChangeInteractable(false);
}

void ButtonPlus::ButtonShown(AdIds placementId) {
    // Only lets the countdown run on from where it froze. The button stays locked until that
    // reaches zero.
    _isRefreshDisabled = false;
    if (IsAdButton()) AnalyticsManager::RewardAdSuggested(placementId);
}

void ButtonPlus::OnCreate() {
    LocalButton().OnClick.Subscribe(this, &ButtonPlus::Click);
}

void ButtonPlus::OnFrame() {
    if (_isRefreshDisabled) return;
    _currentPassedTime -= Time::Delta();
    if (_currentPassedTime > 0) return;
    _currentPassedTime = m_UpdateFrequency;
    Refresh();
}

// Owners may set a button up while its screen is still hidden, before it is created.
Button& ButtonPlus::LocalButton() {
    if (!m_LocalButton) m_LocalButton = GetNode().Get<Button>();
    return *m_LocalButton;
}

void ButtonPlus::Click() {
    SetAllActive(m_AdVisuals, false);
    SetAllActive(m_LoadingVisual, true);
    LockButtonFor(m_UpdateFrequency);
    // Raised last, so that a listener can still change the lock or the category.
    OnClick.Raise();
}

void ButtonPlus::Refresh() {
    SetAllActive(m_AdVisuals, IsAdButton());
    SetAllActive(m_LoadingVisual, false);
    ChangeInteractable(true);
}

}  // namespace Telvaro
