/*
 * Assembles the main menu on four canvases whose order decides what covers what: the tabs, the
 * frame with the bottom bar, the popups and the counters. One controller joins them: the bottom
 * bar points to it, and it receives the talents, gear and battle tabs as they are built. The
 * popups are created hidden and opened by buttons on the battle tab or in the frame.
 */
#include "game/scenes/menu/MenuScene.h"

#include "game/data/Catalogue.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/CurrencyUI.h"
#include "game/menu/DailyBonusPopup.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainUi.h"
#include "game/menu/SettingsPopupUI.h"
#include "game/menu/TabletScaler.h"
#include "game/menu/UpgradeStatUi.h"
#include "game/scenes/menu/BottomBar.h"
#include "game/scenes/menu/MenuScreens.h"
#include "game/scenes/menu/StatUpgradeScreen.h"
#include "game/scenes/menu/TabPage.h"

namespace Telvaro {
namespace {

RectNode& AddMenuCanvas(Node& root, const CanvasArgs& args) {
    RectNode& canvas = AddCanvas(root, args);
    canvas.Add<TabletScaler>();
    return canvas;
}

void AddCounters(RectNode& canvas) {
    RectNode& area = AddSafeArea(canvas);
    // The first counter ends at 44 + 350 = 394, which leaves 46 before the second at 440.
    const Counter coins = AddCounter(area, {.name = "Coins", .at = TopLeft(44, 34), .width = 350, .plus = true});
    const Counter gems =
        AddCounter(area, {.name = "Gems", .icon = "icons/gem", .at = TopLeft(440, 34), .width = 350, .plus = true});
    auto& counters = area.Add<CurrencyUI>();
    counters.m_GoldPlusButton = coins.Plus;
    counters.m_GoldData = &GetCatalogue().Coins;
    counters.m_GoldText = &coins.Value;
    counters.m_GemPlusButton = gems.Plus;
    counters.m_GemData = &GetCatalogue().Gems;
    counters.m_GemText = &gems.Value;
}

/// A captioned button that opens a popup.
Node& AddShortcut(Node& parent, UiPanel& popup, RoundButtonArgs args) {
    // These overwrite whatever the caller passed, so that the shortcuts match in size and sound.
    args.size = 170;
    args.sound = "click";
    Button& button = AddRoundButton(parent, args);
    button.OnClick.Subscribe(&popup, [&popup] { popup.Show(true); });
    AddLabel(button.GetNode(), {.text = args.name, .style = Theme::Caption.Sized(38), .at = Bottom(-22)});
    return button.GetNode();
}

}  // namespace

void BuildMenuScene(Node& root) {
    RectNode& tabs = AddMenuCanvas(root, {.name = "Tabs"});
    RectNode& frame = AddMenuCanvas(root, {.name = "Frame", .order = 10});
    RectNode& popups = AddMenuCanvas(root, {.name = "Popups", .order = 50});
    // Above the popups, whose claims and purchases they show.
    AddCounters(AddMenuCanvas(root, {.name = "Counters", .order = 60}));

    auto& controller = tabs.Add<MainMenuController>();
    BottomBarUI& bar = AddBottomBar(frame);
    // This has to come before AddShopFront, which reads the bar's controller at once to subscribe
    // its button.
    bar.m_MenuController = &controller;
    MenuButton& talentsTab = *bar.m_BottomButtons[BottomBarUI::PERMA_UPGRADE_ID];
    AddTalentsBadge(talentsTab);

    AddBackdrop(tabs);
    AddShopFront(tabs, bar);
    controller.m_PermaUi = &AddTalentsTab(tabs);
    controller.m_GearUi = &AddGearTab(tabs);
    controller.m_MainUi = &AddBattleTab(tabs);

    // Placed in the battle tab's content, so the shortcuts belong to that tab and not to the
    // frame.
    RectNode& shortcuts = AddTabArea(ContentOf(*controller.m_MainUi));
    AddShortcut(shortcuts, AddDailyBonus(popups),
                {.name = "Daily", .icon = "menu/calendar", .look = Theme::Spend, .at = TopLeft(32, 14)});

    UpgradeStatUi& stats = AddStatUpgrades(popups);
    stats.m_PermaUpgradeButton = &talentsTab;
    // The popup must exist before its shortcut, which opens it, and the shortcut before the badge,
    // which hangs on it.
    stats.m_NotificationText = &AddBadge(AddShortcut(
        shortcuts, stats, {.name = "Upgrades", .icon = "menu/anvil", .look = Theme::Premium, .at = TopRight(32, 14)}));
    // The label's parent is what gets switched, so that the badge's plate vanishes together with
    // its number.
    stats.m_Notification = stats.m_NotificationText->GetNode().Parent();
    stats.m_Notification->SetActive(false);

    SettingsPopupUI& settings = AddSettings(popups);
    // In the frame canvas the button lies above the tabs but below the popups.
    AddRoundButton(AddSafeArea(frame),
                   {.name = "Settings", .icon = "icons/cog", .at = TopRight(51, 12), .size = 132, .sound = "click"})
        .OnClick.Subscribe(&settings, [&settings] { settings.Show(true); });
}

}  // namespace Telvaro
