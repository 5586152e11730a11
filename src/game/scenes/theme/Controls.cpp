/*
 * Assembles compound controls from the basic pieces and wires their components to the nodes just
 * made. The functions share no state: each one builds or looks up child nodes, hands their
 * addresses to a component on the control, and returns that component for the caller to set up
 * further. Lookups go by node name, so they depend on the names that the button builder gives.
 */
#include "game/scenes/theme/Controls.h"

#include "engine/ui/RectClip.h"
#include "game/data/Catalogue.h"
#include "game/scenes/theme/Flourishes.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "game/shell/widgets/ButtonShineEffect.h"
#include "game/shell/widgets/EconomyButton.h"
#include "game/shell/widgets/ToggleButtonUI.h"

namespace Telvaro {

ButtonPlus& AddAdButton(Node& parent, ButtonArgs args, AdCategory category) {
    args.icon = "icons/ad";
    return MakeAdButton(AddButton(parent, args), category);
}

ButtonPlus& MakeAdButton(Button& button, AdCategory category) {
    // The button must already have a "Face" child with an "Icon" inside it, as both lookups are
    // dereferenced unchecked.
    Node& face = *button.GetNode().Find("Face");
    RectNode& badge = *face.Find("Icon")->AsRect();
    badge.SetActive(category != AdCategory::None);
    // Takes the badge's size, so that swapping one for the other keeps the same footprint, and
    // starts hidden.
    Node& spinner =
        AddImage(face, {.name = "Spinner", .sprite = "icons/spinner", .size = badge.SizeDelta, .shown = false})
            .GetNode();
    spinner.Add<Turning>().m_DegreesPerSecond = 360;
    spinner.SetSiblingIndex(0);

    auto& plus = button.GetNode().Add<ButtonPlus>();
    plus.m_AdCategory = category;
    plus.m_AdVisuals = {&badge};
    plus.m_LoadingVisual = {&spinner};
    plus.m_LocalButton = &button;
    return plus;
}

EconomyButton& AddPriceButton(Node& parent, ButtonArgs args) {
    // Giving a text and an icon here, whatever the caller passed, makes the button hold the label
    // and the image that are looked up below.
    args.text = std::string("0");
    args.icon = "icons/coin";
    Button& button = AddButton(parent, args);
    Node& node = button.GetNode();

    auto& price = node.Add<EconomyButton>();
    price.m_CoinCurrency = &GetCatalogue().Coins;
    price.m_GemCurrency = &GetCatalogue().Gems;
    price.m_NormalBackground = Art(Theme::Confirm.Box);
    price.m_CoinBackground = Art(Theme::Spend.Box);
    price.m_GemBackground = Art(Theme::Premium.Box);
    price.m_Icon = node.Find("Icon")->Get<Image>();
    price.m_ButtonBackground = node.Get<Image>();
    price.m_Button = &button;
    price.m_Text = node.GetInChildren<Label>();
    return price;
}

ToggleButtonUI& AddSwitch(Node& parent, const SwitchArgs& args) {
    constexpr float HandleOffset = 64;
    Node& node = AddRect(parent, {.name = args.name, .at = args.at, .size = {240, 130}});
    auto& toggle = node.Add<ToggleButtonUI>();
    toggle.m_ToggleButton = &MakePressable(node, "click");
    toggle.m_OnColorBg = Theme::Green;
    toggle.m_OffColorBg = Theme::PlumLight;
    // Negative, so that the handle lies on the right while the switch is on.
    toggle.m_HandleOffset = -HandleOffset;
    toggle.m_BgImage =
        &AddImage(node, {.name = "Track", .sprite = "ui/switch_track", .color = Theme::Green, .size = Vec2(228, 96)});
    AddImage(node, {.name = "On", .sprite = "icons/check", .at = Centre(-48, 0), .size = Vec2(62)});
    AddImage(node, {.name = "Off", .sprite = "icons/close", .at = Centre(50, 0), .size = Vec2(52)});
    // Built in the on position: the handle at 64 lies over the cross at 50 and leaves the check at
    // -48 in view.
    toggle.m_HandleImage =
        &AddImage(node, {.name = "Handle", .sprite = "ui/switch_handle", .at = Centre(HandleOffset, 0)});
    return toggle;
}

ButtonShineEffect& AddShine(RectNode& parent, const ShineArgs& args) {
    constexpr float StreakWidth = 130;
    // Half the width plus half the streak, so that the streak starts and ends just outside. For a
    // width of 400 it is 265: the streak's right edge then starts at -265 + 65 = -200, the
    // parent's left edge.
    const float reach = (args.width.value_or(parent.SizeDelta.x) + StreakWidth) / 2;
    const Placement start{.AnchorMin = {0.5f, 0}, .AnchorMax = {0.5f, 1}, .Offset = {-reach, 0}};
    RectNode& window = AddRect(parent, {.name = "Shine", .at = Fill(args.margin)});
    // Hides the streak while it is beyond the window, where both ends of its path lie.
    window.Add<Engine::RectClip>();

    auto& shine = window.Add<ButtonShineEffect>();
    shine.m_AutoStart = args.autoStart;
    shine.m_ShineImage = &AddImage(
        window,
        {.name = "Streak", .sprite = "ui/shine", .at = start, .size = Vec2(StreakWidth), .fit = Image::Fit::Stretch});
    shine.m_Boundary = {-reach, reach};
    shine.m_FirstPassDuration = 0.6f;
    shine.m_StayDuration = 2;
    return shine;
}

}  // namespace Telvaro
