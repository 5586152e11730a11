#pragma once

#include "game/data/AdIds.h"
#include "game/scenes/theme/Pieces.h"

namespace Telvaro {

class ButtonPlus;
class ButtonShineEffect;
class EconomyButton;
class ToggleButtonUI;

/// A button that wears the ad badge in place of an icon while its category is an ad's, and a spinner after a click.
ButtonPlus& AddAdButton(Node& parent, ButtonArgs args, AdCategory category = AdCategory::RewardAd);
/// The same for a button that holds a button picture, whose icon is the badge.
ButtonPlus& MakeAdButton(Button& button, AdCategory category);

/// Its text, icon and colour come from `InitButton`.
EconomyButton& AddPriceButton(Node& parent, ButtonArgs args);

struct SwitchArgs {
    std::string name = "Switch";
    Placement at;
};
/// An on/off switch, 240 by 130.
ToggleButtonUI& AddSwitch(Node& parent, const SwitchArgs& args);

struct ShineArgs {
    bool autoStart = true;
    /// Keeps the streak off the outline; this suits a button.
    Engine::Insets margin{14, 7, 14, 26};
    /// How far the streak travels; by default across a parent of a fixed size.
    std::optional<float> width;
};
/// A streak of light that sweeps across its parent.
ButtonShineEffect& AddShine(RectNode& parent, const ShineArgs& args = {});

}  // namespace Telvaro
