/*
 * Shows a prize wheel twice: once on the page itself with a Turning component, and once in a
 * hidden SpinPopup that the two commands open. AddWheel lays out both, so they have the same slots
 * in the same order. AddSpinPopup builds the popup's parts and stores pointers to them in its
 * fields. Each command sets the text and the ad category before it shows the popup.
 */
#include "game/menu/SpinPopup.h"
#include "game/scenes/theme/Flourishes.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/ButtonPlus.h"

namespace Telvaro {

namespace {

// The order here is the order of the slots. Their spacing comes from SpinPopup::SlotAngle, so
// these eight entries close the circle evenly only at 45 degrees a slot; the two have to change
// together.
constexpr std::string_view Prizes[] = {
    "icons/gem",
    "icons/coin",
    "gear/red_katana/icon",
    "icons/heart",
    "icons/star",
    "shell/packs/coins_large",
    "gear/viking_helmet/icon",
    "shell/packs/gems_large",
};

/// Its slots run clockwise from the top, so that turning it by a slot's angle brings that slot under the pointer.
RectNode& AddWheel(Node& parent, Placement at) {
    RectNode& wheel = AddImage(parent, {.name = "Wheel", .sprite = "workbench/wheel/disc", .at = at}).GetRect();
    for (const std::string_view prize : Prizes) {
        // The number of slots added so far serves as the index: the first gets 0, the third twice
        // SlotAngle. Any other child put on the wheel before this loop would shift them all.
        const auto angle = static_cast<float>(SpinPopup::SlotAngle * wheel.Children().size());
        RectNode& slot = AddRect(wheel, {.name = "Slot"});
        slot.LocalAngles.z = -angle;
        // The picture lies 232 above the slot's middle, so turning the slot carries it round the
        // disc.
        AddImage(slot, {.sprite = prize, .at = Centre(0, 232), .size = Vec2(124)});
    }
    return wheel;
}

SpinPopup& AddSpinPopup(Node& canvas) {
    auto& popup = AddPanel<SpinPopup>(canvas, {.name = "SpinPopup", .shown = false});
    popup.IsPopup = true;
    RectNode& content = ContentOf(popup);
    AddDim(content, 0.9f);
    AddRays(content, {.at = Centre(0, 120), .size = 1300});
    AddRibbon(content, {.text = "Lucky Spin", .sprite = "ui/ribbon_gold", .at = Centre(0, 680)});

    popup.m_SpinWheel = &AddWheel(content, Centre(0, 120));
    // The gift is a sibling of the wheel and not its child, so it stays upright while the wheel
    // turns. The same holds for the pointer below.
    popup.m_GiftIcon =
        &AddImage(content, {.name = "Gift", .sprite = "icons/gift", .at = Centre(0, 124), .size = Vec2(110)}).GetRect();
    AddImage(content, {.name = "Pointer", .sprite = "workbench/wheel/pointer", .at = Centre(0, 500)});
    popup.m_DetailsText = &AddLabel(content, {.name = "Details", .style = Theme::Heading, .at = Centre(0, -340)});

    popup.m_SpinButton = &AddAdButton(
        content, {.name = "Spin", .text = "Spin", .look = Theme::Spend, .at = Centre(0, -500), .sound = "click"});
    // Get lies exactly where Spin does, so the popup should show only one of the two at a time.
    popup.m_GetButton = &AddButton(content, {.name = "Get", .text = "Get", .at = Centre(0, -500), .sound = "claim"});
    popup.m_NoThanksButton = &AddButton(content, {.name = "NoThanks",
                                                  .text = "No thanks",
                                                  .look = Theme::Muted,
                                                  .at = Centre(0, -680),
                                                  .size = {360, 130},
                                                  .sound = "click"});
    return popup;
}

}  // namespace

void BuildSpinWheelPage(const GalleryPage& page) {
    AddRays(page.Area, {.size = 1200});
    AddWheel(page.Area, Centre()).Add<Turning>();
    AddImage(page.Area, {.sprite = "icons/gift", .at = Centre(0, 4), .size = Vec2(110)});

    SpinPopup& popup = AddSpinPopup(page.Popups);
    // Makes one handler for each category. The category is captured by value, as the parameter is
    // gone by the time the button is pressed.
    const auto opener = [&popup](AdCategory category) {
        return [&popup, category] {
            // Set at each opening, so that nothing from an earlier spin is still on display when
            // the popup appears.
            popup.m_DetailsText->m_Text = "Try your luck!";
            popup.m_SpinButton->ChangeCategory(category);
            popup.Show(true);
        };
    };
    AddCommands(page.Area, {{"Free spin", opener(AdCategory::None), Theme::Confirm},
                            {"Ad spin", opener(AdCategory::RewardAd), Theme::Spend}});
}

}  // namespace Telvaro
