#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Prelude.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

class BoostStatUi;
class LevelUpUi;
struct PowerupData;

// Two scenes for developers, opened only by name, which place what the game's own scenes don't.
inline constexpr int ArenaSceneIndex = 4;
inline constexpr int GallerySceneIndex = 5;

void BuildArenaScene(Node& root);
void BuildGalleryScene(Node& root);

LevelUpUi& AddLevelUpScreen(Node& canvas);
BoostStatUi& AddBoostScreen(Node& canvas);

/// A camera that can shake, over endless turf. A node scaled by `zoomOut` shows its art at the size it was drawn.
void AddWorkbenchView(Node& root, float zoomOut, float cameraY = 0);

struct PuppetArgs {
    /// A unit of the catalogue.
    std::string_view unit;
    Vec2 at;
    float scale = 1;
    bool facesLeft = false;
};

/// A unit's figure that idles, without the unit's behaviour.
Node& AddPuppet(Node& parent, const PuppetArgs& args);

struct Command {
    std::string text;
    Action run;
    Theme::Look look = Theme::Neutral;
};

/// A button for each, three to a row, along the bottom of the parent.
void AddCommands(Node& parent, const std::vector<Command>& commands);

struct TrailingBar {
    RectNode& Track;
    Image& Main;
    Image& White;
};

/// A bar with a white fill behind its coloured one.
TrailingBar AddTrailingBar(Node& parent, const BarArgs& args);

/// Falls from the top edge of a parent as large as the screen, when it is played.
ParticleSystem& AddConfetti(Node& parent);

/// The catalogue's power-ups in turn, round and round; null if it has none.
const PowerupData* PowerupAt(int turn);

}  // namespace Telvaro
