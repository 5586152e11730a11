/*
 * Counts the cards whose next step can be bought and shows the number as a badge while the screen
 * is closed. The first frame sets up the cards, subscribes to the gem balance and takes the first
 * count. Each later balance change refreshes the buttons and then the badge.
 */
#include "game/menu/UpgradeStatUi.h"

#include "engine/graphics/Label.h"
#include "game/foundation/Currency.h"
#include "game/menu/MenuButton.h"
#include "game/menu/UpgradeCardUi.h"

namespace Telvaro {

void UpgradeStatUi::Show(bool animate) {
    _isShown = true;
    if (_availableUpgrades > 0) m_Notification->SetActive(false);
    UiPanel::Show(animate);
}

void UpgradeStatUi::Hide(bool animate) {
    _isShown = false;
    UiPanel::Hide(animate);
}

void UpgradeStatUi::OnFirstFrame() {
    for (UpgradeCardUi* card : m_UpgradeCards) card->Setup();
    m_GemCurrency->CurrencyInAccountUpdated.Subscribe(this, &UpgradeStatUi::OnGemsUpdated);
    SyncNotification();
}

void UpgradeStatUi::OnGemsUpdated(int /*previous*/, int /*current*/) {
    for (UpgradeCardUi* card : m_UpgradeCards) card->SyncButtonState();
    SyncNotification();
}

void UpgradeStatUi::SyncNotification() {
    _availableUpgrades = 0;
    for (const UpgradeCardUi* card : m_UpgradeCards) _availableUpgrades += card->CanBuyNextUpgrade();
    // The count is already updated by now, since Show relies on it; only the badge is left as it
    // is. Hiding the screen does not redraw it, but the next balance change does.
    if (_isShown || m_PermaUpgradeButton->IsLocked()) return;
    if (_availableUpgrades > 0) m_NotificationText->m_Text = std::to_string(_availableUpgrades);
    m_Notification->SetActive(_availableUpgrades > 0);
}

}  // namespace Telvaro
