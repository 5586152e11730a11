#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/ParticleSystem.h"
#include "game/scenes/theme/Elements.h"

namespace Telvaro {

struct ButtonArgs {
    std::string name = "Button";
    std::string text;
    /// Stands before the text.
    std::string_view icon;
    Theme::Look look = Theme::Confirm;
    Placement at;
    Vec2 size{420, 160};
    /// Played on a click, for a button whose handler plays nothing itself.
    std::string sound;
};
/// A glossy button. Its caption is the row "Face", which holds the image "Icon" and the label "Label", if it has them.
Button& AddButton(Node& parent, const ButtonArgs& args);
/// The same without the button, for a card that is pressed as a whole.
Node& AddButtonPicture(Node& parent, const ButtonArgs& args);

struct RoundButtonArgs {
    std::string name = "Button";
    std::string_view icon;
    Theme::Look look = Theme::Neutral;
    Placement at;
    float size = 140;
    std::string sound;
};
Button& AddRoundButton(Node& parent, const RoundButtonArgs& args);

/// Makes any rectangle, such as a card, a button that gives way under the finger.
Button& MakePressable(Node& node, const std::string& sound = {});

/// Darkens all that lies behind its parent and keeps touches from it.
Image& AddDim(Node& parent, float alpha = 0.82f);
/// A dim that reports taps, to close what lies on it, but not the second tap of a double tap that opened it.
Button& AddDimButton(Node& parent);

struct BackdropArgs {
    Color top = Theme::PlumLight;
    Color bottom = Theme::PlumShade;
};
/// Fills its parent with a gradient under a faint, drifting heraldic pattern.
RectNode& AddBackdrop(Node& parent, const BackdropArgs& args = {});

struct RibbonArgs {
    std::string text;
    /// Also "ui/ribbon_gold", "ui/ribbon_blue" and "ui/ribbon_violet".
    std::string_view sprite = "ui/ribbon_red";
    Placement at;
    float width = 760;
};
/// A banner 150 tall; the label's parent is the whole of it.
Label& AddRibbon(Node& parent, const RibbonArgs& args);

struct PopupArgs {
    std::string title;
    std::string_view ribbon = "ui/ribbon_red";
    Placement at;
    Vec2 size{920, 900};
    bool closable = true;
};
struct Popup {
    Button& Dim;
    /// The room inside the frame and under the title: 100 narrower and 170 shorter than the popup.
    RectNode& Body;
    Label& Title;
    /// Null unless it is closable. Like the dim, it does nothing until it is wired.
    Button* Close;
};
/// A framed window on a dim, which springs open whenever it is activated.
Popup AddPopup(Node& parent, const PopupArgs& args);

struct CounterArgs {
    std::string name = "Counter";
    std::string text = "0";
    std::string_view icon = "icons/coin";
    Placement at;
    float width = 280;
    /// Adds a plus sign, and makes the whole counter the button "`name`Plus".
    bool plus = false;
};
struct Counter {
    CanvasGroup& Group;
    Label& Value;
    Button* Plus;
};
/// A dark pill, 84 tall, with an icon and a figure.
Counter AddCounter(Node& parent, const CounterArgs& args);

struct BarArgs {
    std::string name = "Bar";
    Color color = Theme::Green;
    Placement at;
    Vec2 size{600, 56};
    float fill = 1;
};
/// Gives the fill; its parent is the track.
Image& AddBar(Node& parent, const BarArgs& args);

/// A red dot with a figure on its parent's top right corner; the label's parent is the whole of it.
Label& AddBadge(Node& parent, const std::string& text = {});

struct BubbleArgs {
    std::string name = "Bubble";
    std::string text;
    Placement at;
    Vec2 size{640, 200};
    /// How far right of the middle the tail hangs.
    float tailShift = 0;
};
/// A speech bubble that points down; the label's parent is the whole of it.
Label& AddBubble(Node& parent, const BubbleArgs& args);

struct GlowArgs {
    Color color = Theme::GoldLight;
    Placement at;
    float size = 800;
};
/// Slowly turning rays around a soft light, to go behind a prize.
RectNode& AddRays(Node& parent, const GlowArgs& args = {});
/// Glints that come and go within a square for as long as the effect plays. It waits for `Play`.
ParticleSystem& AddSparkles(Node& parent, const GlowArgs& args = {});

}  // namespace Telvaro
