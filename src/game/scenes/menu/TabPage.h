#pragma once

#include <string>
#include <string_view>

#include "game/foundation/Prelude.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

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

}  // namespace Telvaro
