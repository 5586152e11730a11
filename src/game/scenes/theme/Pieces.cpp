/*
 * Builds the screens' widgets out of images, rows and labels: each builder hangs new nodes on the
 * parent it is given and hands back a part for the caller to wire, fill or update. Buttons that
 * give way under the finger go through MakePressable, which adds the press animation and any sound
 * to a node that is already dressed, while a dim takes a bare Button and a guard against double
 * taps. Popups and counters are put together from the smaller builders. Back parts are added
 * before the parts that lie on them, so the order of the calls matters. What a click does is left
 * to the caller.
 */
#include "game/scenes/theme/Pieces.h"

#include <algorithm>

#include "game/scenes/theme/Flourishes.h"
#include "game/scenes/theme/Particles.h"
#include "game/shell/widgets/ButtonClickSound.h"
#include "game/shell/widgets/ScaleDownOnTouch.h"
#include "game/shell/widgets/UiBackgroundScroller.h"

namespace Telvaro {

using namespace Engine;

namespace {

/// A button's face lies above its lip and its shadow.
constexpr float ButtonLip = 22;
// Height of a counter's touch area, whose pill is just 84 tall.
constexpr float SmallestTouch = 130;

/// Keeps the button beside it locked for a moment each time that it appears.
class DoubleTapGuard : public Component {
private:
    static constexpr float DoubleTapTime = 0.35f;

    // Runs at each activation, so a popup that is opened again is guarded again.
    void OnEnable() override {
        _age = 0;
        GetNode().Get<Button>()->m_Interactable = false;
    }

    // Not a delay, which a scene load would stop under the shop.
    void OnFrame() override {
        // Once the time is up the guard leaves the button alone, so other code can lock it without
        // being overruled before the next activation.
        if (_age >= DoubleTapTime) return;
        _age += Time::Delta();
        // Written after the age has grown: the frame that passes the limit must still unlock the
        // button, because the next one returns early.
        GetNode().Get<Button>()->m_Interactable = _age >= DoubleTapTime;
    }

    float _age = 0;
};

}  // namespace

// Scale the node before this call, since its scale at this moment becomes the one it springs back
// to.
Button& MakePressable(Node& node, const std::string& sound) {
    auto& button = node.Add<Button>();
    auto& press = node.Add<ScaleDownOnTouch>();
    press.m_RestScale = node.LocalScale;
    press.m_Duration = 0.12f;
    press.m_ScaleDownMultiplier = 0.93f;
    press.m_ResetScaleEase = Ease::OutBack;
    // Without a sound no click component is added, which leaves the handler free to play its own.
    if (!sound.empty()) {
        auto& click = node.Add<ButtonClickSound>();
        click.m_Button = &button;
        click.m_ClickSound = sound;
    }
    return button;
}

Node& AddButtonPicture(Node& parent, const ButtonArgs& args) {
    Node& node =
        AddImage(parent, {.name = args.name, .sprite = args.look.Box, .at = args.at, .size = args.size}).GetNode();
    // The face stops above the lip, so a button 160 tall has a face of 138. Caption and icon are
    // sized and centred on that, not on the whole picture.
    const float faceHeight = args.size.y - ButtonLip;
    // A face of 138 gives text of about 63; the cap of 88 takes over once the face is taller than
    // about 191.
    const Theme::TextStyle style = Theme::Heading.Sized(std::min(faceHeight * 0.46f, 88.f));
    RectNode& face = AddRow(node, {.name = "Face", .at = Fill({.Bottom = ButtonLip}), .spacing = 14});
    if (!args.icon.empty()) AddImage(face, {.name = "Icon", .sprite = args.icon, .size = Vec2(faceHeight * 0.66f)});
    if (!args.text.empty()) {
        LabelArgs label{.text = args.text, .style = style};
        // A caption on its own gets a fixed box, 364 wide on a button of 420. Beside an icon the
        // label keeps its default size instead, as so wide a box would push the two apart in the
        // row.
        if (args.icon.empty()) label.size = Vec2(args.size.x - 56, faceHeight);
        AddLabel(face, label);
    }
    return node;
}

Button& AddButton(Node& parent, const ButtonArgs& args) {
    return MakePressable(AddButtonPicture(parent, args), args.sound);
}

Button& AddRoundButton(Node& parent, const RoundButtonArgs& args) {
    Node& node =
        AddImage(parent, {.name = args.name, .sprite = args.look.Round, .at = args.at, .size = Vec2(args.size)})
            .GetNode();
    // The icon sits slightly above the middle: at a size of 140 it is about 78 wide and 5.6 up.
    AddImage(
        node,
        {.name = "Icon", .sprite = args.icon, .at = Centre(0, args.size * 0.04f), .size = Vec2(args.size * 0.56f)});
    return MakePressable(node, args.sound);
}

Image& AddDim(Node& parent, float alpha) {
    // A negative inset makes the dim 16 larger than its parent in both directions, so it hangs 8
    // over each edge.
    Image& dim =
        AddImage(parent, {.name = "Dim", .sprite = "ui/solid", .color = Color::Hex(0x140d24, alpha), .at = Inset(-8)});
    dim.GetRect().BlocksInput = true;
    return dim;
}

Button& AddDimButton(Node& parent) {
    auto& button = AddDim(parent).GetNode().Add<Button>();
    // White tints leave the colour as it is. Otherwise the dim would flicker when pressed, and at
    // each opening while the guard holds it disabled.
    button.m_PressedTint = button.m_DisabledTint = Colors::White;
    // Goes on after the button, which the guard looks up on its own node.
    button.GetNode().Add<DoubleTapGuard>();
    return button;
}

RectNode& AddBackdrop(Node& parent, const BackdropArgs& args) {
    RectNode& rect =
        AddImage(parent, {.name = "Backdrop", .sprite = "ui/solid", .color = args.top, .at = Inset(-8)}).GetRect();
    // The base carries the top colour, and this image lays the bottom colour over it.
    AddImage(rect, {.name = "Gradient", .sprite = "ui/gradient", .color = args.bottom, .at = Fill()});
    Image& pattern = AddImage(rect, {.name = "Pattern",
                                     .sprite = "ui/pattern",
                                     .color = Colors::White.WithAlpha(0.05f),
                                     .at = Fill(),
                                     .fit = Image::Fit::Tile});
    auto& scroller = pattern.GetNode().Add<UiBackgroundScroller>();
    scroller.m_ScrollDirection = {1, 1};
    scroller.m_ScrollSpeed = 0.04f;
    return rect;
}

Label& AddRibbon(Node& parent, const RibbonArgs& args) {
    Image& ribbon =
        AddImage(parent, {.name = "Ribbon", .sprite = args.sprite, .at = args.at, .size = Vec2(args.width, 150)});
    // The margins keep the text off the ribbon's ends and folds: at a width of 760 the label is
    // 568 by 110.
    return AddLabel(ribbon.GetNode(),
                    {.name = "Title", .text = args.text, .style = Theme::Title, .at = Fill({96, 0, 96, 40})});
}

// The dim hangs on the parent itself and so covers the whole of it, while the frame stays within
// the safe area. Show or hide the parent to open or close both together.
Popup AddPopup(Node& parent, const PopupArgs& args) {
    Button& dim = AddDimButton(parent);
    RectNode& frame =
        AddImage(AddSafeArea(parent), {.name = "Frame", .sprite = "ui/panel", .at = args.at, .size = args.size})
            .GetRect();
    // Stops a tap inside the window from falling through to the dim, which would count as a tap to
    // close.
    frame.BlocksInput = true;
    frame.Add<SpringOpen>();
    RectNode& body = AddRect(frame, {.name = "Body", .at = Fill({50, 110, 50, 60})});
    // The ribbon rises 52 above the frame and reaches 98 into it, which just clears the body's top
    // margin of 110.
    Label& title =
        AddRibbon(frame, {.text = args.title, .sprite = args.ribbon, .at = Top(-52), .width = args.size.x - 230});
    Button* close = nullptr;
    if (args.closable) {
        close = &AddRoundButton(frame, {.name = "Close",
                                        .icon = "icons/close",
                                        .look = Theme::Danger,
                                        .at = TopRight(-30, -36),
                                        .sound = "click"});
    }
    return {dim, body, title, close};
}

Counter AddCounter(Node& parent, const CounterArgs& args) {
    CanvasGroup& group = AddGroup(parent, {.name = args.name, .at = args.at, .size = {args.width, 84}});
    Node* holder = &group.GetNode();
    Button* plus = nullptr;
    if (args.plus) {
        // With a plus, an extra node stands between group and pill. It is 130 tall, so touches
        // count 23 above and below the pill, and a press shrinks the pill while the group keeps
        // its scale and layout.
        holder = &AddRect(*holder, {.name = args.name + "Plus", .at = Centre(), .size = {args.width, SmallestTouch}});
        plus = &MakePressable(*holder);
    }
    Node& pill = AddImage(*holder, {.name = "Pill", .sprite = "ui/pill", .size = Vec2(args.width, 84)}).GetNode();
    AddImage(pill, {.name = "Icon", .sprite = args.icon, .at = Left(-12), .size = Vec2(104)});
    if (args.plus) {
        Image& disc =
            AddImage(pill, {.name = "Plus", .sprite = Theme::Confirm.Round, .at = Right(-6, -1), .size = Vec2(92)});
        AddImage(disc.GetNode(), {.sprite = "icons/plus", .at = Centre(0, 4), .size = Vec2(54)});
    }
    // The margins clear the pictures: the icon reaches 92 in from the left and the plus disc 86
    // from the right. At a width of 280 the figure has 92 with a plus and 156 without.
    Label& value = AddLabel(pill, {.name = "Value",
                                   .text = args.text,
                                   .style = Theme::Heading.Sized(52),
                                   .at = Fill({96, 0, args.plus ? 92.f : 28.f, 2})});
    return {group, value, plus};
}

Image& AddBar(Node& parent, const BarArgs& args) {
    Image& track = AddImage(parent, {.name = args.name, .sprite = "ui/bar_track", .at = args.at, .size = args.size});
    Image& fill =
        AddImage(track.GetNode(), {.name = "Fill", .sprite = "ui/bar_fill", .color = args.color, .at = Inset(8)});
    // Callers move the bar through this share, from 0 to 1, and needn't resize anything.
    fill.m_FillAmount = args.fill;
    return fill;
}

Label& AddBadge(Node& parent, const std::string& text) {
    Image& badge = AddImage(parent, {.name = "Badge", .sprite = "ui/badge", .at = TopRight(-14, -14)});
    return AddLabel(badge.GetNode(), {.text = text, .style = Theme::Caption.Sized(38), .at = Fill({8, 0, 8, 4})});
}

Label& AddBubble(Node& parent, const BubbleArgs& args) {
    Node& bubble =
        AddImage(parent, {.name = args.name, .sprite = "ui/bubble", .at = args.at, .size = args.size}).GetNode();
    // The tail hangs 36 below the bubble's edge, outside its size, so leave room for it when
    // placing one.
    AddImage(bubble, {.name = "Tail", .sprite = "ui/bubble_tail", .at = Bottom(-36, args.tailShift)});
    return AddLabel(bubble, {.text = args.text, .style = Theme::Ink, .at = Fill({28, 16, 28, 24}), .wraps = true});
}

RectNode& AddRays(Node& parent, const GlowArgs& args) {
    RectNode& rays = AddImage(parent, {.name = "Rays",
                                       .sprite = "ui/rays",
                                       .color = args.color.WithAlpha(args.color.a * 0.55f),
                                       .at = args.at,
                                       .size = Vec2(args.size)})
                         .GetRect();
    rays.Add<Turning>();
    // A child of the rays, so it is hidden, moved and turned along with them.
    AddImage(rays, {.name = "Glow", .sprite = "ui/glow", .color = args.color, .size = Vec2(args.size * 0.7f)});
    return rays;
}

ParticleSystem& AddSparkles(Node& parent, const GlowArgs& args) {
    auto& sparkles =
        AddRect(parent, {.name = "Sparkles", .at = args.at, .size = Vec2(args.size)}).Add<ParticleSystem>();
    sparkles.m_Color = args.color;
    // The rate follows the square's side, not its area: about 11.4 at 800 and 5.7 at 400, so a
    // smaller square looks denser. Each glint grows from nothing and shrinks back to nothing, and
    // so never pops in or out.
    sparkles.m_Emitters = {{.Sprites = {Art("ui/sparkle")},
                            .Rate = args.size / 70,
                            .Life = {0.7f, 1.3f},
                            .Area = Vec2(args.size),
                            .Size = {26, 58},
                            .Spin = {-40, 40},
                            .SizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}}};
    return sparkles;
}

}  // namespace Telvaro
