#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class ShopUi;

/// What the first scene of a run holds and every later one inherits: the root with the shop and the debug console,
/// the scene loader with its screen, and vibration.
void BuildPersistentObjects(Node& root);
/// What every scene holds a copy of: sound, and the confirmation window.
void BuildSceneServices(Node& root);

/// Where analytics would get ready; it goes on to the splash at once.
void BuildStartScene(Node& root);
void BuildSplashScene(Node& root);

void BuildLoadingScreen(Node& root);
ShopUi& BuildShop(Node& parent);

/// The camp at dusk under the game's title, which the splash and the loading screen share. It leaves the lowest
/// 340 pixels of its parent free.
void AddTitlePicture(RectNode& parent);

}  // namespace Telvaro
