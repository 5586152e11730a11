/*
 * Fills a gallery page with power-up widgets: ability buttons with cooldowns, toasts, a buff
 * badge, a reveal screen and a frost effect. The helpers build the nodes and store pointers to
 * them in the fields of the component that runs them, and the commands at the end call those
 * components. Ability buttons are built first, because the reveal screen shows the first of them
 * and the page stops early if there is none. The reveal screen and the frost go under page.Popups,
 * the rest under page.Area.
 */
#include "game/data/Catalogue.h"
#include "game/prototype/screens/AbilityRevealUi.h"
#include "game/prototype/screens/BuffDurationUi.h"
#include "game/prototype/widgets/AbilityInvokeButton.h"
#include "game/prototype/widgets/PowerToast.h"
#include "game/prototype/widgets/PowerToasterUi.h"
#include "game/prototype/widgets/PowerupVisualizerUI.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/BreathingObject.h"
#include "game/shell/widgets/TimerTextUI.h"

namespace Telvaro {

namespace {

// The timer sits on the label's own node and is pointed at that label. Both the ability cooldown
// and the buff badge use it.
TimerTextUI& AddTimerText(Node& parent) {
    Label& label = AddLabel(parent, {.name = "Seconds", .style = Theme::Display.Tinted(Colors::White), .at = Fill()});
    auto& timer = label.GetNode().Add<TimerTextUI>();
    timer.m_TimerText = &label;
    return timer;
}

/// Its socket shows while the button is hidden.
AbilityInvokeButton& AddAbilityButton(Node& row, const PowerupData& powerup) {
    // The button is a child of the socket, so hiding the button leaves the socket and its lock in
    // view. At 230 against 220 the button covers the socket completely while it is shown.
    Node& socket =
        AddImage(row, {.name = "Socket", .sprite = "ui/circle", .color = Theme::PlumShade, .size = Vec2(220)})
            .GetNode();
    AddImage(socket, {.sprite = "icons/lock", .color = Colors::White.WithAlpha(0.4f), .size = Vec2(90)});

    Button& button = AddRoundButton(
        socket, {.name = powerup.Name + "Ability", .look = Theme::Premium, .size = 230, .sound = "click"});
    // A white tint leaves the colours as they are, so the button doesn't change colour when it is
    // disabled and the cooldown disc alone marks the wait.
    button.m_DisabledTint = Colors::White;
    Node& node = button.GetNode();
    auto& ability = node.Add<AbilityInvokeButton>();
    ability.m_InvokeButton = &button;
    // Points at the catalogue's own entry, so the powerup passed in has to outlive the button.
    ability.m_Powerup = &powerup;
    // Relies on the round button having a child named "Icon" with an Image; the result of Find is
    // used without a check.
    ability.m_Icon = node.Find("Icon")->Get<Image>();
    // The disc is half transparent, so the icon stays visible beneath the seconds.
    ability.m_CooldownTextHolder = &AddImage(
        node, {.name = "Cooldown", .sprite = "ui/circle", .color = Theme::Outline.WithAlpha(0.5f), .at = Inset(14)});
    ability.m_CooldownText = &AddTimerText(ability.m_CooldownTextHolder->GetNode());
    return ability;
}

PowerToasterUi& AddToaster(Node& room) {
    auto& toaster = room.Add<PowerToasterUi>();
    toaster.m_BuffPowerup = "buff";
    std::vector<PowerToast*> toasts;
    // All six rows are made up front and reused through the pool.
    for (int i = 0; i < 6; ++i) {
        RectNode& row = AddRow(room, {.name = "Toast", .size = {0, 80}});
        auto& toast = row.Add<PowerToast>();
        toast.Rect = &row;
        toast.CanvasGrp = &row.Add<CanvasGroup>();
        // Alpha hides a waiting row, whose node stays active.
        toast.CanvasGrp->m_Alpha = 0;
        toast.m_CountText = &AddLabel(row, {.name = "Count", .style = Theme::Title.Tinted(Theme::GreenLight)});
        toast.m_NameText = &AddLabel(row, {.name = "Name", .style = Theme::Title});
        toasts.push_back(&toast);
    }
    // The pool takes over the list of pointers, while the rows themselves remain children of the
    // room.
    toaster.m_PowerToastPool = LazyPool(std::move(toasts));
    return toaster;
}

PowerupVisualizerUI& AddFrost(Node& canvas) {
    RectNode& frost = AddRect(canvas, {.name = "Frost"});
    auto& visualizer = frost.Add<PowerupVisualizerUI>();
    // One picture serves both edges: the second copy is turned by 180 degrees, so that its icicles
    // point up from the bottom.
    for (const bool top : {true, false}) {
        Image& icicles = AddImage(frost, {.sprite = "workbench/frost",
                                          .color = Colors::White.WithAlpha(0),
                                          .at = top ? AlongTop(-4, -4) : AlongBottom(-4, -4),
                                          .size = Vec2(0, 520),
                                          .fit = Image::Fit::Stretch});
        icicles.GetNode().LocalAngles.z = top ? 0 : 180;
        // Both images start with zero alpha, so the frost is invisible until the visualizer
        // changes the alpha of the images listed here.
        visualizer.m_FreezeImages.push_back(&icicles);
    }
    return visualizer;
}

AbilityRevealUi& AddReveal(Node& canvas, const PowerupData& ability) {
    auto& reveal = AddPanel<AbilityRevealUi>(canvas, {.name = "RevealScreen", .shown = false});
    // The popup has no close control of its own, which leaves the Get button below as the way out.
    const Popup popup =
        AddPopup(ContentOf(reveal),
                 {.title = "New ability", .ribbon = "ui/ribbon_violet", .size = {820, 920}, .closable = false});
    reveal.m_MainCard = &popup.Body;
    reveal.m_BorderGlow = AddRays(popup.Body, {.at = Centre(0, 200), .size = 480}).Get<Image>();
    reveal.m_CardIcon = &AddImage(popup.Body, {.at = Centre(0, 200), .size = AbilityRevealUi::DefaultIconSize});
    // Icon, name and details are filled in once, from the ability given here, so each Show
    // presents the same one.
    reveal.m_CardIcon->m_Sprite = ability.Icon;
    reveal.m_CardName = &AddLabel(popup.Body, {.text = ability.Name, .style = Theme::Title, .at = Centre(0, -20)});
    reveal.m_DetailsText =
        &AddLabel(popup.Body, {.text = ability.GetDetails(), .style = Theme::Note, .at = Centre(0, -110)});
    reveal.m_GetButton = &AddButton(popup.Body, {.name = "Get", .text = "Get", .at = Bottom(), .sound = "claim"});
    reveal.m_GetButton->OnClick.Subscribe(&reveal, [&reveal] { reveal.Hide(true); });
    return reveal;
}

// Gives nothing back, since no command drives the badge. The group, the buff component and the
// breathing component share one node, so that fading and breathing act on the icon and the seconds
// together.
void AddBuffBadge(Node& parent) {
    CanvasGroup& group = AddGroup(parent, {.name = "Buff", .at = TopRight(30, 30), .size = Vec2(130)});
    auto& buff = group.GetNode().Add<BuffDurationUi>();
    buff.m_CanvasGroup = &group;
    buff.m_IconImage = &AddImage(group.GetNode(), {.sprite = "icons/hourglass"});
    buff.m_BreathingObject = &group.GetNode().Add<BreathingObject>();
    buff.m_TimerText = &AddTimerText(group.GetNode());
}

}  // namespace

void BuildPowerupsPage(const GalleryPage& page) {
    RectNode& row =
        AddRow(AddExhibit(page.Area,
                          {.caption = "Abilities: grant them, then tap one", .at = Centre(0, 400), .size = {980, 420}}),
               {.at = Fill(), .spacing = 70});
    std::vector<AbilityInvokeButton*> abilities;
    for (const PowerupData& powerup : GetCatalogue().Powerups) {
        // A powerup without a cooldown gets no button.
        if (powerup.Cooldown > 0) abilities.push_back(&AddAbilityButton(row, powerup));
    }
    // The reveal screen below needs abilities.front(), so with no ability the page ends here,
    // without any commands.
    if (abilities.empty()) return;

    PowerToasterUi& toaster =
        AddToaster(AddExhibit(page.Area, {.caption = "Power toasts", .at = Centre(0, -140), .size = {980, 560}}));
    AddBuffBadge(page.Area);
    AbilityRevealUi& reveal = AddReveal(page.Popups, *abilities.front()->m_Powerup);
    PowerupVisualizerUI& frost = AddFrost(page.Popups);

    // The list is captured by value because the command runs long after this function has
    // returned. Each button is told that its own type was consumed, so one press grants them all.
    const auto grant = [abilities] {
        for (AbilityInvokeButton* ability : abilities) ability->OnAbilityConsume(ability->m_Powerup->PType);
    };
    // The Toast command keeps its own count in turn, which goes up with each press, and PowerupAt
    // wraps it round: with five powerups the sixth press names the first again. PowerupAt gives
    // null only for an empty catalogue, which the early return above has ruled out.
    AddCommands(page.Area,
                {{"Grant", grant, Theme::Confirm},
                 {"Toast", [&toaster, turn = 0]() mutable { toaster.QueuePowerToast("+1", PowerupAt(turn++)->Name); }},
                 {"Frost", [&frost] { frost.PlayFreezeEffect(2); }},
                 {"Reveal", [&reveal] { reveal.Show(true); }, Theme::Premium}});
}

}  // namespace Telvaro
