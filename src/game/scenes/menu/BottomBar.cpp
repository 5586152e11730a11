/*
 * Builds the bar of tabs along the bottom of the menu. Each tab is a slot in a row, and its
 * MenuButton gets pointers to the parts made here: a card, an icon with its lock, a title and a
 * lock message. The tab's index ties these together, as it picks the entry in Tabs, the required
 * level in the catalogue and the place in m_BottomButtons.
 */
#include "game/scenes/menu/BottomBar.h"

#include "game/data/Catalogue.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/MenuButton.h"
#include "game/scenes/Theme.h"

namespace Telvaro {
namespace {

struct Tab {
    const char* Title;
    const char* Icon;
    /// Keeps the lock message of an outer tab on the screen.
    float MessageShift = 0;
};

// The order gives the ids, from 0 for Shop to 4 for Special, and the catalogue's TabLevels must
// run in the same order.
constexpr Tab Tabs[] = {{"Shop", "menu/tab_shop", 60},
                        {"Talents", "menu/tab_talents"},
                        {"Battle", "menu/tab_battle"},
                        {"Gear", "menu/tab_gear"},
                        {"Special", "menu/tab_special", -60}};

/// How far a tab's picture reaches below the bar, which hides its rounded foot.
constexpr float Overhang = 50;

void AddLock(MenuButton& button, Node& seat, float messageShift) {
    button.m_IconLockTint = Theme::Stone;
    button.m_LockImage =
        &AddImage(seat, {.name = "Lock", .sprite = "icons/lock", .at = Centre(36, -30), .size = Vec2(76)});
    button.m_LockImage->SetEnabled(false);

    // The bubble is pushed inwards and its tail back by as much: Shop's moves 60 to the right and
    // its tail 60 to the left, so it still points at the tab.
    button.m_LockMsgAlpha =
        &AddGroup(seat, {.name = "LockMessage", .at = Centre(messageShift, 190), .size = {300, 140}});
    button.m_LockMsgAlpha->m_Alpha = 0;
    button.m_LockMsgText =
        &AddBubble(button.m_LockMsgAlpha->GetNode(), {.size = {300, 140}, .tailShift = -messageShift});
    button.m_LockMsgText->m_FontSize = 36;
}

MenuButton& AddTab(Node& row, BottomBarUI& bar, int id) {
    const Tab& tab = Tabs[id];
    RectNode& slot =
        AddRect(row, {.name = std::string(tab.Title) + "Tab", .at = Centre(), .size = {0, BottomBarHeight}});
    auto& button = slot.Add<MenuButton>();
    button.m_Id = id;
    button.m_BottomBar = &bar;
    button.m_MinimumRequiredLevel = GetCatalogue().Menu.TabLevels[id];
    button.m_Button = &slot.Add<Button>();
    button.m_Layout = &slot.Add<Engine::LayoutElement>();
    // The slots have no width of their own and share the row evenly through equal weights.
    button.m_Layout->m_FlexibleWidth = 1;

    RectNode& body = AddRect(slot, {.name = "Body", .at = AlongBottom(), .size = {0, BottomBarHeight}});
    // With the pivot at the foot, the card grows upwards when it is enlarged. The position is set
    // again after the pivot changes, so that the foot stays on the slot's edge.
    body.Pivot.y = 0;
    body.SetAnchoredPosition({0, 0});
    button.m_MainRect = &body;
    button.m_SelectColor = Theme::Gold;
    button.m_UnselectColor = Theme::PlumLight;
    button.m_BgImage =
        &AddImage(body, {.sprite = "ui/card", .color = Theme::PlumLight, .at = Fill({-3, 0, -3, -Overhang})});
    button.m_ButtonShine = &AddShine(body, {.autoStart = false, .margin = {8, 10, 8, 0}, .width = 380});

    // Hangs on the slot and not on the body, so the icon isn't stretched with the card.
    Node& seat = AddRect(slot, {.name = "Seat", .at = Centre(0, -4)});
    button.m_MainIcon = &AddImage(seat, {.name = "Icon", .sprite = tab.Icon, .size = Vec2(124)});
    button.m_MainIconRect = &button.m_MainIcon->GetRect();
    button.m_MainText = &AddLabel(slot, {.text = tab.Title, .at = Bottom(14)});
    button.m_MainText->m_Color.a = 0;
    AddLock(button, seat, tab.MessageShift);
    return button;
}

}  // namespace

BottomBarUI& AddBottomBar(Node& canvas) {
    auto& bar = AddPanel<BottomBarUI>(AddSafeArea(canvas),
                                      {.name = "BottomBar", .at = AlongBottom(), .size = {0, BottomBarHeight}});
    RectNode& content = ContentOf(bar);
    content.BlocksInput = true;
    AddImage(content, {.name = "Rail", .sprite = "ui/solid", .color = Theme::Outline, .at = Fill({-200, -6, -200, 0})});
    RectNode& row = AddRow(content, {.name = "Row", .at = Fill(), .spacing = 0});
    // Comes before the foot, which has to cover the 50 units by which the cards hang below the
    // bar.
    for (int id = 0; id < std::ssize(Tabs); ++id) bar.m_BottomButtons.push_back(&AddTab(row, bar, id));
    // Fills the screen below the safe area.
    AddImage(content, {.name = "Foot",
                       .sprite = "ui/solid",
                       .color = Theme::Outline,
                       .at = AlongBottom(-400, -200),
                       .size = Vec2(0, 400)});
    return bar;
}

}  // namespace Telvaro
