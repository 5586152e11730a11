/*
 * Builds the market page, which stands among the tabs for the bottom bar's shop entry and offers a
 * way back and a button to open the shop. The bar drives it: its selected id decides whether the
 * page shows, and its controller receives the click.
 */
#include "game/scenes/menu/MenuScreens.h"

#include "game/menu/BottomBarUI.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/menu/TabPage.h"
#include "game/scenes/theme/ShowWhile.h"

namespace Telvaro {

void AddShopFront(Node& canvas, BottomBarUI& bar) {
    RectNode& page = AddRect(canvas, {.name = "ShopFront"});
    ShowWhile(page, [&bar] { return bar.SelectedId() == BottomBarUI::SHOP_ID; });
    RectNode& area = AddTabPage(page, {.title = "Market", .backdrop = {Color::Hex(0xe8863c), Color::Hex(0x8a2f58)}});
    AddBackButton(area).OnClick.Subscribe(&bar, &BottomBarUI::BackToPreviousUi);

    Node& stall =
        AddImage(area, {.name = "Stall", .sprite = "ui/panel", .at = Centre(0, 60), .size = Vec2(860, 700)}).GetNode();
    AddRays(stall, {.at = Centre(0, 40), .size = 600});
    AddImage(stall, {.sprite = "shell/packs/coins_large", .at = Centre(-180, 50), .size = Vec2(380, 304)});
    AddImage(stall, {.sprite = "shell/packs/gems_large", .at = Centre(180, 50), .size = Vec2(380, 304)});
    AddLabel(stall, {.text = "Fresh packs every few minutes!", .at = Bottom(110)});
    // The controller pointer is read now, not on the click, so the bar must already have it.
    AddButton(area, {.name = "OpenShop", .text = "Open Shop", .at = Centre(0, -430), .size = {560, 180}})
        .OnClick.Subscribe(bar.m_MenuController, &MainMenuController::OnShopClick);
}

}  // namespace Telvaro
