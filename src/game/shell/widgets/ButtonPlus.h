#pragma once

#include <vector>

#include "game/data/AdIds.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A button that may lead to an ad: it wears the ad badges, and after a click it is locked until its next refresh.
class ButtonPlus : public Component {
public:
    AdCategory m_AdCategory = AdCategory::None;
    std::vector<Node*> m_AdVisuals;
    /// Shown from a click until the next refresh.
    std::vector<Node*> m_LoadingVisual;
    /// The seconds between two refreshes.
    float m_UpdateFrequency = 3;
    /// If absent, the button on the same node.
    Button* m_LocalButton = nullptr;

    /// Subscribe to this, not to the plain button's click.
    Event<> OnClick;

    bool IsAdButton() const { return m_AdCategory != AdCategory::None; }
    void ChangeCategory(AdCategory category);
    void LockButtonFor(float sec);
    void ChangeInteractable(bool flag);
    /// Locks it and halts its refresh, until `ButtonShown` or `ChangeCategory`.
    void DisableUntilNextRefresh();
    /// Call it whenever the button's screen is shown.
    void ButtonShown(AdIds placementId);

private:
    void OnCreate() override;
    void OnFrame() override;

    Button& LocalButton();
    void Click();
    void Refresh();

    /// The time left until the next refresh.
    float _currentPassedTime = 0;
    bool _isRefreshDisabled = false;
};

}  // namespace Telvaro
