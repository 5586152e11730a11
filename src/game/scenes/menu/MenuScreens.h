#pragma once

#include <functional>
#include <string>
#include <string_view>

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

/// The part of a parent as large as the screen that lies between the counters and the bottom bar.
RectNode& AddTabArea(Node& parent);

struct TabPageArgs {
    std::string title;
    std::string_view ribbon = "ui/ribbon_red";
    BackdropArgs backdrop;
};
/// A backdrop and a title; gives the tab area, of which the title takes `TabTitleHeight`.
RectNode& AddTabPage(Node& parent, const TabPageArgs& args);
inline constexpr float TabTitleHeight = 170;

/// Stands beside a tab page's title.
Button& AddBackButton(Node& area);

/// A dark window that runs from a margin below the top of a tab area down behind the bottom bar.
RectNode& AddTabWindow(Node& area, float top);

/// A column that scrolls within a window.
RectNode& AddScrollingColumn(RectNode& window, float spacing);

void ShowWhile(Node& target, std::function<bool()> condition);

}  // namespace Telvaro
