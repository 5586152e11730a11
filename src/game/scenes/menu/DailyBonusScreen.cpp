/*
 * Builds the daily bonus popup from the catalogue's list of days: a card for each, three to a row,
 * with a wide one for the last. A card shows a lock, a claim picture or a claimed cover, and
 * ShowWhile derives the first two from the state of the card's button and cover. The markers for
 * today and tomorrow are built once, hidden, and handed to the popup.
 */
#include "game/scenes/menu/MenuScreens.h"

#include <fmt/core.h>

#include "game/data/Catalogue.h"
#include "game/menu/DailyBonusCard.h"
#include "game/menu/DailyBonusPopup.h"
#include "game/scenes/theme/Particles.h"
#include "game/scenes/theme/ShowWhile.h"
#include "game/shell/widgets/BlinkUI.h"

namespace Telvaro {
namespace {

constexpr int Columns = 3;
// Three cards and two gaps make the last day's card 860 wide, and the popup 960.
constexpr Vec2 CardSize{276, 420};
constexpr Vec2 Gap{16, 34};
/// The last day's card takes a whole row.
constexpr Vec2 GrandSize{Columns * CardSize.x + (Columns - 1) * Gap.x, 330};

void AddRewards(Node& card, const DailyBonusData& bonus, bool grand) {
    const Placement picture = grand ? Centre(-250, 4) : Centre(0, 62);
    if (grand) AddRays(card, {.color = Colors::White, .at = picture, .size = 340});
    AddImage(card, {.name = "Picture", .at = picture, .size = grand ? Vec2(330, 264) : Vec2(200, 160)}).m_Sprite =
        bonus.Picture;

    const float height = grand ? 84 : 58;
    RectNode& lines = AddColumn(card, {.name = "Rewards", .at = grand ? Centre(30, -16) : Bottom(124), .spacing = 8});
    // Currencies and Amounts run side by side, so there must be an amount for each currency.
    for (std::size_t i = 0; i < bonus.Currencies.size(); ++i) {
        RectNode& line = AddRow(lines, {.size = {0, height}, .spacing = 8});
        AddImage(line, {.size = Vec2(height)}).m_Sprite = bonus.Currencies[i]->Icon;
        AddLabel(line, {.text = std::to_string(bonus.Amounts[i]), .style = Theme::Heading.Sized(height * 0.9f)});
    }
}

DailyBonusCard& AddCard(Node& body, DailyBonusPopup& popup, int day) {
    const auto& days = GetCatalogue().Menu.DailyBonus;
    const bool grand = day == std::ssize(days) - 1;
    // Index 4 falls in column 1 of row 1, at 292, 454. The last day needs a row to itself, so the
    // list has to hold one more than a multiple of three: with seven days, index 6 starts row 2.
    const Vec2 corner = Vec2(day % Columns, day / Columns) * (CardSize + Gap);
    RectNode& face = AddImage(body, {.name = fmt::format("Day{}", day + 1),
                                     .sprite = "ui/card",
                                     .color = grand ? Theme::Gold : Color::Hex(0x5db6fa),
                                     .at = TopLeft(corner.x, corner.y + 20),
                                     .size = grand ? GrandSize : CardSize})
                         .GetRect();
    auto& card = face.Add<DailyBonusCard>();
    card.m_ClaimSound = "claim";
    card.m_DayNumber = day + 1;
    card.m_Currency = days[day].Currencies;
    card.m_Value = days[day].Amounts;
    card.m_DailyBonusPopup = &popup;
    Button& button = MakePressable(face);
    button.m_DisabledTint = Color::Hex(0xdcd6ec);

    AddRewards(face, days[day], grand);
    AddLabel(face, {.text = fmt::format("Day {}", day + 1), .at = Top(26)});
    // Lock and Claim share this place; the conditions given to ShowWhile keep them from being
    // wanted together.
    const Placement action = grand ? Right(34, -10) : Bottom(22);
    const Vec2 actionSize{224, 100};
    Node& lock = AddImage(face, {.name = "Lock", .sprite = "icons/lock", .at = action, .size = actionSize}).GetNode();
    lock.SetScale(0.7f);
    Node& claim = AddButtonPicture(face, {.name = "Claim", .text = "Claim", .at = action, .size = actionSize});
    ShowWhile(claim, [&button] { return button.m_Interactable; });
    AddParticles(face, {.name = "Burst", .recipe = Particles::ItemSparkle()});
    Node& claimed = AddImage(face, {.name = "Claimed",
                                    .sprite = "ui/rounded",
                                    .color = Theme::Midnight.WithAlpha(0.6f),
                                    .at = Fill({6, 6, 6, 14})})
                        .GetNode();
    AddImage(claimed, {.sprite = "icons/check", .size = Vec2(140)});
    // A button that can't be pressed means either a locked day or a claimed one, and the cover
    // tells them apart. This has to come after the cover is built, since the lambda reads it.
    ShowWhile(lock, [&button, &claimed] { return !button.m_Interactable && !claimed.IsActive(); });
    return card;
}

RectNode& AddTodayMarker(Node& parent) {
    // Hidden at first, with its blinking not started. The inset of -6 lets the frame stand 6 units
    // outside whatever it surrounds.
    Image& frame = AddImage(
        parent, {.name = "Today", .sprite = "ui/frame", .color = Theme::GoldLight, .at = Inset(-6), .shown = false});
    auto& blink = frame.GetNode().Add<BlinkUI>();
    blink.m_AutoStart = false;
    blink.m_Image = &frame;
    blink.m_EaseSetting = Ease::InOutSine;
    blink.m_Duration = 0.5f;
    blink.m_AlphaClip = {0.3f, 1};
    return frame.GetRect();
}

RectNode& AddTomorrowMarker(Node& parent) {
    RectNode& tag =
        AddImage(parent, {.name = "Tomorrow", .sprite = "ui/badge", .at = Top(), .size = Vec2(230, 58), .shown = false})
            .GetRect();
    // Measured from the foot, so a tag 58 high stands 11.6 above the edge it hangs on and 46.4
    // below it.
    tag.Pivot.y = 0.8f;
    AddLabel(tag, {.text = "Tomorrow", .style = Theme::Caption, .at = Centre(0, 2)});
    return tag;
}

}  // namespace

DailyBonusPopup& AddDailyBonus(Node& canvas) {
    auto& daily = AddPanel<DailyBonusPopup>(canvas, {.name = "DailyBonus", .shown = false});
    daily.IsPopup = true;
    const Popup popup =
        AddPopup(ContentOf(daily), {.title = "Daily Bonus", .at = Centre(0, -20), .size = {GrandSize.x + 100, 1440}});
    daily.m_CloseButton = popup.Close;
    // A press on the dimmed backdrop closes the popup too. The lambda refers to the panel itself,
    // which lives on after this call.
    popup.Dim.OnClick.Subscribe(&daily, [&daily] { daily.Hide(true); });
    for (int day = 0; day < std::ssize(GetCatalogue().Menu.DailyBonus); ++day) {
        daily.m_DailyBonusCards.push_back(&AddCard(popup.Body, daily, day));
    }
    // Added after the cards, so that the markers lie over them.
    daily.m_FocusImage = &AddTodayMarker(popup.Body);
    daily.m_TomorrowItemImage = &AddTomorrowMarker(popup.Body);
    return daily;
}

}  // namespace Telvaro
