/*
 * Fits the game's picture into a window and carries the window's insets over to it.
 */
#include "host/common/Viewport.h"

#include <algorithm>

namespace Engine {

Viewport Viewport::Letterbox(int windowWidth, int windowHeight) {
    // A 1600 by 900 window gives 675 by 900, with 462 pixels to its left. The floor of 1 keeps an
    // empty window from giving an empty viewport.
    const int width = std::max(1, std::min(windowWidth, windowHeight * 3 / 4));
    const int height = std::max(1, std::min(windowHeight, windowWidth * 21 / 9));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Insets Viewport::ToScreen(const Insets& windowInsets) const {
    // Behind a bar of 30, an inset of 50 leaves 20 and one of 10 leaves none.
    const auto beyond = [](float inset, int bar) { return std::max(inset - static_cast<float>(bar), 0.f); };
    return {beyond(windowInsets.Left, Left), beyond(windowInsets.Top, Top), beyond(windowInsets.Right, Left),
            beyond(windowInsets.Bottom, Top)};
}

}  // namespace Engine
