/*
 * Builds the talents page, a vertical chain of cards joined by a rail, and the badge on its bottom
 * bar button. Each card is built with all of its looks from the Looks table, and the panel keeps
 * the cards in talent order while the screen shows them from the bottom up. The badge reads the
 * same talents from the catalogue, so its costs match those of the cards.
 */
#include "game/scenes/menu/MenuScreens.h"

#include <fmt/core.h>

#include "engine/ui/ScrollView.h"
#include "game/data/Catalogue.h"
#include "game/menu/MenuButton.h"
#include "game/menu/PermaUpgradeCard.h"
#include "game/menu/PermaUpgradeUi.h"
#include "game/menu/PowerupUiNotif.h"
#include "game/scenes/menu/TabPage.h"
#include "game/scenes/theme/ShowWhile.h"

namespace Telvaro {
namespace {

// The card takes 830 of the row's 980 and leaves 150 on the left for the rail and its stud.
constexpr Vec2 RowSize{980, 230};
constexpr Vec2 CardSize{830, 204};
constexpr Vec2 PriceSize{270, 130};

/// One state of a card.
struct CardLook {
    const char* Name;
    // A pointer to a member, through which AddLook stores the node it builds in the right field of
    // any card.
    RectNode* PermaUpgradeCard::*Slot;
    Color Tint;
    /// Without one, the price is not shown.
    const Theme::Look* PriceButton;
    /// On the rail beside the card.
    const Theme::Look& Stud;
    const char* StudIcon;
};

// An entry's position is also its index in the card's name, value and cost texts, so reordering
// the table moves those texts too.
constexpr CardLook Looks[] = {
    {"Bought", &PermaUpgradeCard::m_Bought, Theme::Green, nullptr, Theme::Confirm, "icons/star"},
    {"Unlocked", &PermaUpgradeCard::m_Unlocked, Theme::Blue, &Theme::Muted, Theme::Neutral, "icons/upgrade"},
    {"CanBeBought", &PermaUpgradeCard::m_CanBeBought, Theme::Gold, &Theme::Confirm, Theme::Spend, "icons/upgrade"},
    {"Locked", &PermaUpgradeCard::m_Locked, Theme::PlumLight, &Theme::Muted, Theme::Muted, "icons/lock"},
};

/// Scrolls the chain to its current card when the tab is first opened.
class OpensOnCurrentCard : public Component {
public:
    const PermaUpgradeUi* m_Chain = nullptr;

private:
    void OnFirstFrame() override {
        // There may be no current card, in which case the list stays where it is.
        if (const PermaUpgradeCard* card = m_Chain->CurrentCard()) {
            // The view is looked up on the first frame, so it may be added to the window after
            // this component.
            GetNode().Get<Engine::ScrollView>()->CentreOn(card->GetRect());
        }
    }
};

void AddLook(PermaUpgradeCard& card, int index) {
    const CardLook& look = Looks[index];
    RectNode& whole = AddRect(card.GetNode(), {.name = look.Name});
    card.*look.Slot = &whole;
    // The stud spans 4 to 124 and the rail 44 to 84, so both are centred on 64.
    Node& stud =
        AddImage(whole, {.name = "Stud", .sprite = look.Stud.Round, .at = Left(4), .size = Vec2(120)}).GetNode();
    AddImage(stud, {.sprite = look.StudIcon, .at = Centre(0, 5), .size = Vec2(70)});

    Node& face =
        AddImage(whole, {.name = "Face", .sprite = "ui/card", .color = look.Tint, .at = Right(), .size = CardSize})
            .GetNode();
    Node& well = AddImage(face, {.sprite = "ui/well", .at = Left(28, 5), .size = Vec2(146)}).GetNode();
    // Every type other than Health gets the sword.
    AddImage(well, {.sprite = card.m_UpgradeType == PermaUpgradeType::Health ? "icons/heart" : "icons/sword",
                    .size = Vec2(112)});
    card.m_NameTexts[index] = &AddLabel(face, {.at = Left(200, 48)});
    card.m_ValueTexts[index] = &AddLabel(face, {.style = Theme::Title, .at = Left(200, -22)});

    // A look without a price button still gets a price tag, hidden below, so that its cost text is
    // not left null. Muted merely fills in for its style.
    const Theme::Look price = look.PriceButton ? *look.PriceButton : Theme::Muted;
    Node& tag = AddButtonPicture(
        face,
        {.name = "Price", .text = "0", .icon = "icons/coin", .look = price, .at = Right(28, 2), .size = PriceSize});
    card.m_CostTexts[index] = tag.GetInChildren<Label>();
    tag.SetActive(look.PriceButton);
    if (!look.PriceButton) {
        // The seal's centre lies 98 + 130 / 2 = 163 from the right edge, the same as that of the
        // hidden price tag, 28 + 270 / 2.
        Node& seal = AddImage(face, {.name = "Seal",
                                     .sprite = "ui/circle",
                                     .color = Theme::Parchment,
                                     .at = Right(98, 5),
                                     .size = Vec2(130)})
                         .GetNode();
        AddImage(seal, {.sprite = "icons/check", .size = Vec2(96)});
    }
}

PermaUpgradeCard& AddCard(Node& list, PermaUpgradeUi& chain, const TalentData& talent) {
    // The card joins m_Cards only after this function returns, hence the + 1: the first is
    // Talent1.
    RectNode& row =
        AddRect(list, {.name = fmt::format("Talent{}", chain.m_Cards.size() + 1), .at = Centre(), .size = RowSize});
    // The chain climbs, as its bars fill from below.
    row.SetSiblingIndex(0);
    auto& card = row.Add<PermaUpgradeCard>();
    card.m_PermaUpgradeUi = &chain;
    // Must be set before the looks are added, since AddLook picks the icon by it.
    card.m_UpgradeType = talent.Type;
    card.m_BuffAmount = talent.Amount;
    card.m_Cost = talent.Cost;
    card.m_Button = &MakePressable(row, "upgrade");
    // The looks already show the state, so disabling the button must not tint them as well.
    card.m_Button->m_DisabledTint = Colors::White;

    // As tall as the row, and the list has no spacing, so the rails of neighbouring cards meet in
    // one unbroken line.
    Node& rail = AddImage(row, {.name = "Rail",
                                .sprite = "ui/solid",
                                .color = Theme::Outline,
                                .at = Left(44),
                                .size = Vec2(40, RowSize.y)})
                     .GetNode();
    card.m_SliderFill = &AddImage(
        rail, {.name = "Fill", .sprite = "ui/solid", .color = Theme::GreenLight, .at = Fill({.Left = 8, .Right = 8})});
    card.m_SliderFill->m_FillAxis = Engine::Axis::Vertical;
    // The looks come after the rail so that their studs are drawn over it, and the glint comes
    // after the looks for the same reason.
    for (int look = 0; look < std::ssize(Looks); ++look) AddLook(card, look);
    card.m_ButtonShineEffect =
        &AddShine(AddRect(row, {.name = "Glint", .at = Right(), .size = CardSize}), {.autoStart = false});
    return card;
}

}  // namespace

PermaUpgradeUi& AddTalentsTab(Node& canvas) {
    auto& chain = AddPanel<PermaUpgradeUi>(canvas, {.name = "TalentsPanel", .shown = false});
    RectNode& area = AddTabPage(
        ContentOf(chain),
        {.title = "Talents", .ribbon = "ui/ribbon_gold", .backdrop = {Color::Hex(0x7a45c0), Theme::PlumShade}});
    chain.m_BackButton = &AddBackButton(area);
    chain.m_Currency = &GetCatalogue().Coins;
    chain.m_CurrentUnlockedIndex = 0;

    RectNode& window = AddTabWindow(area, TabTitleHeight);
    window.Add<OpensOnCurrentCard>().m_Chain = &chain;
    RectNode& list = AddScrollingColumn(window, 0);
    // Each new row moves to the top of the list while its card goes to the end of m_Cards. Talents
    // A, B, C therefore stand as C, B, A on screen but remain A, B, C in the vector.
    for (const TalentData& talent : GetCatalogue().Menu.Talents) chain.m_Cards.push_back(&AddCard(list, chain, talent));
    return chain;
}

void AddTalentsBadge(MenuButton& tab) {
    Currency& coins = GetCatalogue().Coins;
    CanvasGroup& group = AddGroup(*tab.m_MainRect, {.name = "Offers", .at = Fill({.Top = 6, .Right = 22})});
    // The lock governs the node and the badge governs the group, so the two conditions for showing
    // it do not overwrite each other.
    ShowWhile(group.GetNode(), [&tab] { return !tab.IsLocked(); });
    auto& badge = group.GetNode().Add<PowerupUiNotif>();
    badge.m_Currency = &coins;
    badge.m_Visibility = &group;
    badge.m_NotifText = &AddBadge(group.GetNode());
    for (const TalentData& talent : GetCatalogue().Menu.Talents) {
        badge.m_Upgrades.push_back({.Currency = &coins, .Cost = talent.Cost});
    }
    // Both values of the event are ignored; they only tell the badge that it is time to check
    // again.
    coins.CurrencyInAccountUpdated.Subscribe(&badge, [&badge](int, int) { badge.ShowNotificationIfNeeded(); });
}

}  // namespace Telvaro
