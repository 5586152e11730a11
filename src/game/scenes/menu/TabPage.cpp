/*
 * Provides the frame that the menu's tabs share: the free area between counters and bottom bar,
 * the titled page, the back button and the scrolling window.
 */
#include "game/scenes/menu/TabPage.h"

#include "engine/ui/ScrollView.h"
#include "game/scenes/menu/BottomBar.h"

namespace Telvaro {

RectNode& AddTabArea(Node& parent) {
    return AddRect(AddSafeArea(parent), {.name = "TabArea", .at = Fill({.Top = 150, .Bottom = BottomBarHeight})});
}

RectNode& AddTabPage(Node& parent, const TabPageArgs& args) {
    AddBackdrop(parent, args.backdrop);
    RectNode& area = AddTabArea(parent);
    AddRibbon(area, {.text = args.title, .sprite = args.ribbon, .at = Top(10), .width = 680});
    return area;
}

Button& AddBackButton(Node& area) {
    return AddRoundButton(area, {.name = "Back", .icon = "icons/back", .at = TopLeft(32, 8)});
}

RectNode& AddTabWindow(Node& area, float top) {
    constexpr float Width = 1040;
    constexpr float Overhang = 50;
    // The well runs 50 past the area's lower edge, and the window inside ends 50 above the well's,
    // so the content stops exactly at the area's edge.
    Placement at = Fill({.Top = top, .Bottom = -Overhang});
    // With both horizontal anchors in the middle, the width comes from Width, while the height
    // still stretches.
    at.AnchorMin.x = at.AnchorMax.x = 0.5f;
    Node& well = AddImage(area, {.name = "Well", .sprite = "ui/well", .at = at, .size = Vec2(Width, 0)}).GetNode();
    return AddRect(well, {.name = "Window", .at = Fill({.Top = 12, .Bottom = Overhang})});
}

RectNode& AddScrollingColumn(RectNode& window, float spacing) {
    RectNode& column =
        AddColumn(window, {.name = "List", .at = AlongTop(), .spacing = spacing, .padding = {.Top = 20, .Bottom = 60}});
    // The view sits on the window and moves the column, which hangs from the top.
    window.Add<Engine::ScrollView>().m_Content = &column;
    return column;
}

}  // namespace Telvaro
