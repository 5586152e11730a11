#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The part of a window that the game fills, in pixels from the window's top left.
struct Viewport {
    int Left = 0;
    int Top = 0;
    int Width = 1;
    int Height = 1;

    /// The largest centred part whose shape lies between 9:21 and 3:4.
    static Viewport Letterbox(int windowWidth, int windowHeight);

    Vec2 ToScreen(Vec2 windowPosition) const { return windowPosition - Vec2(Left, Top); }
    /// What is left of the window's insets beyond the bars.
    Insets ToScreen(const Insets& windowInsets) const;
    bool operator==(const Viewport&) const = default;
};

}  // namespace Engine
