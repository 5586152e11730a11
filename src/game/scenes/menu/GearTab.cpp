/*
 * Builds the armoury page: a row of category buttons above a scrolling grid of gear cards for each
 * category, all held by one GearUpgradeUi. A category's position in Categories is at once its
 * button's id and the index of its button and its list in the screen, so the three stay matched.
 * Each list learns its category and database first, is then asked for its gears, gets cards in
 * that same order and is filled last, once the cards stand.
 */
#include "game/scenes/menu/MenuScreens.h"

#include <algorithm>

#include "game/data/Catalogue.h"
#include "game/menu/GearList.h"
#include "game/menu/GearUpgradeCard.h"
#include "game/menu/GearUpgradeUi.h"
#include "game/menu/TabMenuButton.h"
#include "game/scenes/menu/TabPage.h"

namespace Telvaro {
namespace {

constexpr int Columns = 3;
// A category with few gears is padded with blank cards to 4 * 3 = 12 slots, so that its grid still
// fills the window.
constexpr int FewestRows = 4;
// Three cards and the two gaps of 14 between them take 3 * 312 + 2 * 14 = 964, which fits the 1040
// of the tab window.
constexpr Vec2 CardSize{312, 390};
constexpr Vec2 TabSize{330, 136};

struct Category {
    const char* Title;
    const char* Icon;
    GearCategory Gears;
};

// The order matters: the entry at GearUpgradeUi::WEAPONS is the one whose list starts out visible.
constexpr Category Categories[] = {{"Weapons", "icons/sword", GearCategory::Weapon},
                                   {"Shields", "icons/shield", GearCategory::Shield},
                                   {"Helmets", "menu/tab_gear", GearCategory::Helmet}};

TabMenuButton& AddCategoryButton(Node& row, GearUpgradeUi& screen, int id) {
    const Category& category = Categories[id];
    RectNode& slot = AddRect(row, {.name = category.Title, .at = Centre(), .size = TabSize});
    // Both pictures have the size of the slot and lie on top of each other, so the button can
    // change its look by switching nodes.
    const auto addLook = [&](const char* name, const Theme::Look& look) {
        Node& picture = AddButtonPicture(
            slot, {.name = name, .text = category.Title, .icon = category.Icon, .look = look, .size = TabSize});
        picture.GetInChildren<Label>()->m_FontSize = 44;
        return &picture;
    };
    auto& button = slot.Add<TabMenuButton>();
    button.m_Id = id;
    button.m_GearUpgradeUi = &screen;
    button.m_Selected = addLook("Selected", Theme::Spend);
    button.m_Unselected = addLook("Unselected", Theme::Neutral);
    button.m_Button = &MakePressable(slot, "click");
    return button;
}

// Every call appends one entry to the card's names, images and costs, so a look has the same index
// in all three. The name, the gear's picture and the price stay blank here.
Node& AddGearLook(GearUpgradeCard& card, const Sprite* frame, Color tint, Color priceColor) {
    Node& look = AddImage(card.GetNode(), {.name = "Look", .sprite = "ui/card", .color = tint, .at = Fill()}).GetNode();
    card.m_GearName.push_back(
        &AddLabel(look, {.style = Theme::Caption, .at = Top(20), .size = Vec2(CardSize.x - 44, 72), .wraps = true}));
    card.m_GearName.back()->m_LineSpacing = 1;
    // The frame arrives as a sprite pointer, not as a name, and is null for a padding card.
    AddImage(look, {.name = "Tier", .at = Centre(0, 4), .size = Vec2(196)}).m_Sprite = frame;
    card.m_MainImage.push_back(&AddImage(look, {.name = "Gear", .at = Centre(0, 6), .size = Vec2(160)}));

    Node& price =
        AddImage(look, {.name = "Price", .sprite = "ui/pill", .at = Bottom(30), .size = Vec2(200, 66)}).GetNode();
    AddImage(price, {.sprite = "icons/coin", .at = Left(-4), .size = Vec2(72)});
    card.m_Cost.push_back(&AddLabel(price, {.style = Theme::Body.Tinted(priceColor), .at = Fill({64, 0, 16, 2})}));
    return look;
}

void AddGearCard(Node& row, const Sprite* frame) {
    auto& card = AddRect(row, {.name = "GearCard", .at = Centre(), .size = CardSize}).Add<GearUpgradeCard>();
    // The focused look must be built first: it takes index 0 in the card's vectors and the
    // unfocused one index 1.
    card.m_Focus = &AddGearLook(card, frame, Theme::Teal, Colors::White);
    card.m_Unfocus = &AddGearLook(card, frame, Theme::PlumLight, Color::Hex(0xff9a8c));
    card.m_Empty =
        &AddImage(card.GetNode(),
                  {.name = "Empty", .sprite = "ui/rounded", .color = Colors::White.WithAlpha(0.07f), .at = Inset(6)})
             .GetNode();
}

GearList& AddGearList(Node& window, GearCategory category) {
    RectNode& page = AddRect(window, {.name = "Gears"});
    auto& list = page.Add<GearList>();
    list.m_Category = category;
    list.m_GearDb = &GetCatalogue().GearDatabase;
    list.m_Currency = &GetCatalogue().Coins;

    const std::vector<const GearDataSo*> gears = list.Gears();
    const int count = static_cast<int>(gears.size());
    RectNode& rows = AddScrollingColumn(page, 8);
    // The count is rounded up to whole rows. With 7 gears the bound is 12, which gives four rows
    // with 5 blank cards; with 13 it is 13, so a fifth row starts at 12 and holds one gear and 2
    // blanks.
    for (int first = 0; first < std::max(count, FewestRows * Columns); first += Columns) {
        RectNode& row = AddRow(rows, {.size = {0, CardSize.y}, .spacing = 14});
        for (int i = first; i < first + Columns; ++i) {
            // The test against count comes first because the padding cards have no entry in gears
            // to read.
            AddGearCard(row, i < count ? list.m_GearDb->GetTierAccent(gears[i]->GearTier).FrameSprite : nullptr);
        }
    }
    list.Fill();
    return list;
}

}  // namespace

GearUpgradeUi& AddGearTab(Node& canvas) {
    auto& screen = AddPanel<GearUpgradeUi>(canvas, {.name = "GearPanel", .shown = false});
    RectNode& area =
        AddTabPage(ContentOf(screen), {.title = "Armory", .backdrop = {Color::Hex(0x2f7fb8), Theme::PlumShade}});
    RectNode& buttons =
        AddRow(area, {.name = "Categories", .at = Top(TabTitleHeight), .size = {0, TabSize.y}, .spacing = 10});
    // The buttons end at 170 + 136 = 306, so the window begins 6 below them.
    RectNode& window = AddTabWindow(area, TabTitleHeight + TabSize.y + 6);
    for (int id = 0; id < std::ssize(Categories); ++id) {
        screen.m_TabButtons[id] = &AddCategoryButton(buttons, screen, id);
        screen.m_GearLists[id] = &AddGearList(window, Categories[id].Gears);
        // The lists share one window, so just one of them may be active at a time.
        screen.m_GearLists[id]->GetNode().SetActive(id == GearUpgradeUi::WEAPONS);
    }
    return screen;
}

}  // namespace Telvaro
