#pragma once

#include "game/foundation/Prelude.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

class BottomBarUI;
class DailyBonusPopup;
class GearUpgradeUi;
class MainUi;
class MenuButton;
class PermaUpgradeUi;
class SettingsPopupUI;

// Each of these fills its parent, a canvas, and starts hidden.
MainUi& AddBattleTab(Node& canvas);
PermaUpgradeUi& AddTalentsTab(Node& canvas);
GearUpgradeUi& AddGearTab(Node& canvas);
DailyBonusPopup& AddDailyBonus(Node& canvas);
SettingsPopupUI& AddSettings(Node& canvas);
/// What the shop's tab shows once the shop itself has been closed.
void AddShopFront(Node& canvas, BottomBarUI& bar);

/// Counts, on the tab, the talents that the player's coins would buy.
void AddTalentsBadge(MenuButton& tab);

}  // namespace Telvaro
