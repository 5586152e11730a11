#pragma once

#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class Currency;
class MenuButton;
class UpgradeCardUi;

/// The screen of the stat ladders, and the badge that counts those whose next step the player can afford.
class UpgradeStatUi : public UiPanel {
public:
    std::vector<UpgradeCardUi*> m_UpgradeCards;
    Currency* m_GemCurrency = nullptr;
    /// While this tab is locked, the badge stays hidden.
    MenuButton* m_PermaUpgradeButton = nullptr;
    /// Starts hidden.
    Node* m_Notification = nullptr;
    Label* m_NotificationText = nullptr;

    void Show(bool animate) override;
    void Hide(bool animate) override;

private:
    void OnFirstFrame() override;
    void OnGemsUpdated(int previous, int current);
    void SyncNotification();

    int _availableUpgrades = 0;
    bool _isShown = false;
};

}  // namespace Telvaro
