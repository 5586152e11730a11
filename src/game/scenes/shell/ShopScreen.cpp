/*
 * Builds the shop popup, with the player's balances on top and one shelf of packs for each of the
 * two currencies below. Packs come from the catalogue and are sorted onto the shelves by the
 * currency they pay in. Each becomes a ShopCardItem that holds its reward, cooldown, button and
 * timer, and the finished shelves are given to ShopUi as separate lists.
 */
#include <string>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/menu/CurrencyUI.h"
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/shell/ShopCardItem.h"
#include "game/shell/ShopUi.h"
#include "game/shell/SystemRoot.h"
#include "game/shell/widgets/CountdownTimer.h"

namespace Telvaro {
namespace {

constexpr Vec2 CardSize{400, 570};
constexpr Vec2 ClaimSize{344, 130};
constexpr float ClaimMargin = 36;

/// Covers the claim button while the pack rests.
CountdownTimer& AddRestTimer(Node& slot) {
    // The claim button spans 36 to 166 from the card's bottom and the plate 32 to 170, so the
    // plate overlaps it by 4 on every side and no edge shows.
    Node& plate = AddImage(slot, {.name = "Timer",
                                  .sprite = "ui/plate",
                                  .at = Bottom(ClaimMargin - 4),
                                  .size = ClaimSize + 8.f,
                                  .shown = false})
                      .GetNode();
    AddImage(plate, {.sprite = "icons/clock", .at = Left(22, 8), .size = Vec2(68)});
    auto& timer = plate.Add<CountdownTimer>();
    timer.countdownText = &AddLabel(
        plate, {.style = Theme::Body.Sized(48), .at = Fill({98, 0, 20, 16}), .align = Engine::TextAlign::Left});
    return timer;
}

ShopCardItem& AddCard(Node& shelf, const ShopPack& pack, Color color) {
    // The slot carries the item and holds the card and the timer as siblings, so the timer stays
    // outside the pressable card.
    RectNode& slot = AddRect(shelf, {.name = "Pack", .at = Centre(), .size = CardSize});
    auto& item = slot.Add<ShopCardItem>();
    item.m_ItemId = pack.Placement;
    item.m_RewardAmount = pack.Amount;
    item.m_Currency = pack.Currency;
    item.m_CooldownInMinutes = pack.CooldownInMinutes;

    Node& card =
        AddImage(slot, {.name = std::string(NameOf(pack.Placement)), .sprite = "ui/card", .color = color, .at = Fill()})
            .GetNode();
    AddRays(card, {.color = Colors::White, .at = Centre(0, 80), .size = 380});
    AddLabel(card,
             {.name = "Name", .text = pack.Name, .style = Theme::Body.Sized(42), .at = Top(28), .size = Vec2(350, 50)});
    AddImage(card, {.name = "Picture", .at = Centre(0, 80), .size = Vec2(300, 240)}).m_Sprite = pack.Picture;
    item.m_ShineParticles = {&AddSparkles(card, {.color = Colors::White, .at = Centre(0, 70), .size = 260})};
    item.m_RewardText = &AddLabel(card, {.name = "Reward", .style = Theme::Title.Sized(68), .at = Centre(0, -74)});

    // Whether the pack needs an ad decides the colour and caption here and the button's ad
    // category below; the three must agree.
    const Theme::Look look = pack.NeedsAd ? Theme::Spend : Theme::Confirm;
    // This is only a picture of a button. The whole card takes the press.
    AddButtonPicture(card, {.name = "Claim",
                            .text = pack.NeedsAd ? "Watch" : "Free",
                            .icon = "icons/ad",
                            .look = look,
                            .at = Bottom(ClaimMargin),
                            .size = ClaimSize});
    item.m_CardButton =
        &MakeAdButton(MakePressable(card, "claim"), pack.NeedsAd ? AdCategory::RewardAd : AdCategory::None);
    // Added after the card so that it is drawn on top.
    item.m_Timer = &AddRestTimer(slot);
    return item;
}

/// The cards of every pack that pays in the currency, side by side.
std::vector<ShopCardItem*> AddShelf(Node& body, Placement at, const Currency& currency, Color color) {
    // The well is 570 + 40 = 610 tall.
    Node& well =
        AddImage(body, {.name = "Shelf", .sprite = "ui/well", .at = at, .size = Vec2(0, CardSize.y + 40)}).GetNode();
    // Two packs take 2 * 400 + 22 = 822 of the popup's 970; three would need 1244 and not fit.
    RectNode& row = AddRow(well, {.name = "Packs", .at = Fill({.Top = 8}), .spacing = 22});
    std::vector<ShopCardItem*> cards;
    for (const ShopPack& pack : GetCatalogue().ShopPacks) {
        // Currencies are compared by address, so the caller must pass the catalogue's own object,
        // not a copy. A currency without packs gives an empty shelf.
        if (pack.Currency == &currency) cards.push_back(&AddCard(row, pack, color));
    }
    return cards;
}

void AddBalances(Node& body) {
    RectNode& row = AddRow(body, {.name = "Balances", .at = Top(18), .size = {0, 84}, .spacing = 60});
    auto& balances = row.Add<CurrencyUI>();
    balances.m_GoldData = &GetCatalogue().Coins;
    balances.m_GoldText = &AddCounter(row, {.name = "Coins", .width = 300}).Value;
    balances.m_GemData = &GetCatalogue().Gems;
    balances.m_GemText = &AddCounter(row, {.name = "Gems", .icon = "icons/gem", .width = 300}).Value;
}

}  // namespace

ShopUi& BuildShop(Node& parent) {
    // Order 80 sets the shop above the menu's popups and counters, which is why it shows balances
    // of its own.
    RectNode& canvas = AddCanvas(parent, {.name = "ShopCanvas", .order = 80});
    auto& shop = AddPanel<ShopUi>(canvas, {.name = "ShopPanel", .shown = false});
    shop.IsPopup = true;
    const Popup popup = AddPopup(ContentOf(shop), {.title = "Shop", .size = {970, 1530}});
    shop.m_DimedButton = &popup.Dim;
    // Attached to the body's parent, with negative offsets, so that it can overhang the popup's
    // corner.
    shop.m_BackButton = &AddRoundButton(
        *popup.Body.Parent(), {.name = "ShopBack", .icon = "icons/back", .at = TopLeft(-30, -36), .sound = "click"});
    // The menu's shop tab hides the back button for good, so the cross is what always leads out.
    popup.Close->GetNode().Name = "ShopClose";
    // Closes through SystemRoot, which holds the shop, and not through the panel directly.
    popup.Close->OnClick.Subscribe(&shop, [] { SystemRoot::HideShopUi(true); });

    AddBalances(popup.Body);
    // The upper shelf starts 570 + 56 = 626 from the bottom, which leaves 16 above the lower one's
    // 610.
    shop.m_GemCards = AddShelf(popup.Body, AlongBottom(CardSize.y + 56), GetCatalogue().Gems, Color::Hex(0xc27cf5));
    shop.m_CoinCards = AddShelf(popup.Body, AlongBottom(), GetCatalogue().Coins, Color::Hex(0x5db6fa));
    return shop;
}

}  // namespace Telvaro
