#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class BottomBarUI;

inline constexpr float BottomBarHeight = 190;

/// The five tabs, along the bottom of a parent as large as the screen.
BottomBarUI& AddBottomBar(Node& canvas);

}  // namespace Telvaro
