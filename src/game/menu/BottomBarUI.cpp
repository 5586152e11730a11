/*
 * Keeps one menu tab selected and asks the menu controller to open its screen. It remembers the
 * tab before it, so the player can step back.
 */
#include "game/menu/BottomBarUI.h"

#include "game/menu/MainMenuController.h"
#include "game/menu/MenuButton.h"

namespace Telvaro {

void BottomBarUI::BarClick(int id) {
    MenuButton& chosen = *m_BottomButtons[id];
    // Checked before anything changes, so a locked tab leaves both remembered ids alone.
    if (chosen.IsLocked()) return chosen.ShowLockMsg();
    if (id == _currentlySelectedId) return;

    _previouslySelectedId = _currentlySelectedId;
    _currentlySelectedId = id;
    for (MenuButton* button : m_BottomButtons) button->Unselect();
    chosen.Select();
    if (m_MenuController) OpenTab(id);
}

void BottomBarUI::BackToPreviousUi() {
    // Going back is itself a click, so the two ids swap: from 0 with 2 before it, 2 becomes
    // current and 0 previous.
    if (_previouslySelectedId != -1) BarClick(_previouslySelectedId);
}

void BottomBarUI::OpenTab(int id) {
    switch (id) {
        case SHOP_ID: return m_MenuController->OnShopClick();
        case PERMA_UPGRADE_ID: return m_MenuController->OnPermaUpgradeClick();
        case BATTLE_ID: return m_MenuController->OnBattleClick();
        case GEAR_UPGRADE_ID: return m_MenuController->OnGearUpgradeClick();
        case SPECIAL_UPGRADE_ID: return m_MenuController->OnSpecialUpgradeClick();
    }
}

}  // namespace Telvaro
