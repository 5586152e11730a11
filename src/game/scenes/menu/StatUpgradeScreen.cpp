/*
 * Builds the popup of stat upgrades, with one card for each ladder in the catalogue, and the card
 * itself, which can also be placed on its own. A card keeps a pointer to its ladder, so the ladder
 * must outlive it. Presses on the card's face go to its UpgradeCardUi, while the labels, stars and
 * buttons are handed over for that component to update.
 */
#include "game/scenes/menu/StatUpgradeScreen.h"

#include "game/data/Catalogue.h"
#include "game/menu/UpgradeCardUi.h"
#include "game/menu/UpgradeStatUi.h"
#include "game/scenes/menu/MenuScreens.h"
#include "game/scenes/theme/ShowWhile.h"

namespace Telvaro {
namespace {

constexpr Vec2 CardSize{860, 200};
constexpr float CardGap = 16;

/// Darkening the button instead would drown its red price.
void GreyOutWhileLocked(Button& button) {
    // A white tint leaves the button's colours unchanged when it is disabled; the grey box takes
    // over that signal.
    button.m_DisabledTint = Colors::White;
    Node& grey = AddImage(button.GetNode(), {.name = "Grey", .sprite = Theme::Muted.Box, .at = Fill()}).GetNode();
    // The first child is drawn beneath the others, so the icon and the price stay readable on the
    // grey.
    grey.SetSiblingIndex(0);
    ShowWhile(grey, [&button] { return !button.m_Interactable; });
}

}  // namespace

UpgradeStatUi& AddStatUpgrades(Node& canvas) {
    auto& ladders = GetCatalogue().Ladders;
    auto& screen = AddPanel<UpgradeStatUi>(canvas, {.name = "StatUpgrades", .shown = false});
    screen.IsPopup = true;
    screen.m_GemCurrency = &GetCatalogue().Gems;

    // The popup grows with the number of ladders: four would give (200 + 16) * 4 + 180 = 1044 in
    // height. The width is 860 + 100 = 960.
    const Vec2 size{CardSize.x + 100, (CardSize.y + CardGap) * static_cast<float>(ladders.size()) + 180};
    const Popup popup = AddPopup(ContentOf(screen), {.title = "Upgrades", .ribbon = "ui/ribbon_violet", .size = size});
    for (Button* button : {popup.Close, &popup.Dim}) {
        button->OnClick.Subscribe(&screen, [&screen] { screen.Hide(true); });
    }
    RectNode& list = AddColumn(popup.Body, {.name = "Ladders", .at = Fill(), .spacing = CardGap});
    for (PermaUpgradeSO& ladder : ladders) screen.m_UpgradeCards.push_back(&AddUpgradeCard(list, ladder));
    return screen;
}

UpgradeCardUi& AddUpgradeCard(Node& parent, PermaUpgradeSO& ladder, Placement at) {
    RectNode& face =
        AddImage(parent, {.name = ladder.Name, .sprite = "ui/card_parchment", .at = at, .size = CardSize}).GetRect();
    auto& card = face.Add<UpgradeCardUi>();
    card.m_UpgradeSound = "upgrade";
    card.m_PermaUpgrade = &ladder;
    card.m_ActiveStarSprite = Art("icons/star");
    card.m_InactiveStarSprite = Art("icons/star_empty");
    // The whole face takes the press, not just the Buy button. The ladder is asked on each press,
    // so a card that has since reached its maximum does nothing.
    MakePressable(face).OnClick.Subscribe(&card, [&card] {
        if (!card.m_PermaUpgrade->IsMaxed()) card.ClickCard();
    });

    Node& well = AddImage(face, {.sprite = "ui/well", .at = Left(28, 5), .size = Vec2(146)}).GetNode();
    card.m_MainImage = &AddImage(well, {.name = "Icon", .size = Vec2(112)});
    card.m_TitleText = &AddLabel(face, {.style = Theme::Ink.Sized(54), .at = Left(200, 44)});
    RectNode& stars = AddRow(face, {.name = "Stars", .at = Left(194, -26), .size = {0, 68}, .spacing = 0});
    // The loop variable refers to the pointer in the card itself, so the assignment fills the
    // card's own slots.
    for (Image*& star : card.m_StarImages) star = &AddImage(stars, {.name = "Star", .size = Vec2(68)});

    const Placement buttonPlace = Right(28, 2);
    const Vec2 buttonSize{260, 136};
    // The "0" gives the button a label, which becomes m_CostText below. The ladder's currency and
    // its icon must be set, as both are followed here.
    card.m_BuyButton = &AddButton(
        face, {.name = "Buy", .text = "0", .icon = ladder.Currency->Icon->Name, .at = buttonPlace, .size = buttonSize});
    GreyOutWhileLocked(*card.m_BuyButton);
    card.m_CostText = card.m_BuyButton->GetNode().GetInChildren<Label>();
    // Shares its place and size with the Buy button, so one can stand in for the other without a
    // shift.
    card.m_MaxedButton =
        &AddButton(face, {.name = "Maxed", .text = "MAX", .look = Theme::Spend, .at = buttonPlace, .size = buttonSize});
    return card;
}

}  // namespace Telvaro
