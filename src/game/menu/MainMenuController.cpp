/*
 * Turns a click on a menu tab into a change of screen. Each handler first plays the click and
 * hides all three panels, and then shows its own, so no handler needs to know which tab was open.
 */
#include "game/menu/MainMenuController.h"

#include "game/menu/GearUpgradeUi.h"
#include "game/menu/MainUi.h"
#include "game/menu/PermaUpgradeUi.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {

void MainMenuController::OnShopClick() {
    LeaveTab();
    SystemRoot::ShowShopUi(true);
}

void MainMenuController::OnPermaUpgradeClick() {
    LeaveTab();
    m_PermaUi->Show(true);
}

void MainMenuController::OnBattleClick() {
    LeaveTab();
    m_MainUi->Show(true);
}

void MainMenuController::OnGearUpgradeClick() {
    LeaveTab();
    m_GearUi->Show(true);
}

void MainMenuController::OnFirstFrame() {
    AnalyticsManager::MainMenuLoaded();
}

void MainMenuController::LeaveTab() {
    AudioManager::DefaultClick();
    // Hidden without animation, so that the old screen is not still leaving while the next one
    // animates in.
    m_MainUi->Hide(false);
    m_PermaUi->Hide(false);
    m_GearUi->Hide(false);
}

}  // namespace Telvaro
