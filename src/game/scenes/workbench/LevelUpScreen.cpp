/*
 * Builds the level-up screen as a hidden panel: a title over confetti and rays, three power cards
 * side by side and a button to get them all. AddCard makes one card and wires its parts into
 * LevelUpCardUi. AddLevelUpScreen collects the cards in LevelUpUi in index order, so a card's id
 * equals its position in that list.
 */
#include <fmt/format.h>

#include "game/prototype/screens/LevelUpCardUi.h"
#include "game/prototype/screens/LevelUpUi.h"
#include "game/scenes/workbench/Workbench.h"
#include "game/shell/widgets/BlinkUI.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

namespace {

constexpr Vec2 CardSize{330, 660};
constexpr Vec2 PickSize{286, 130};

LevelUpCardUi& AddCard(Node& parent, int index, Color color) {
    // Spreads the cards around the middle one: a step of 330 + 18 = 348 puts them at -348, 0 and
    // 348. This holds for three cards; another count needs another middle index.
    const float x = static_cast<float>(index - 1) * (CardSize.x + 18);
    CanvasGroup& group = AddGroup(parent, {.name = "Card", .at = Centre(x, -60), .size = CardSize});
    auto& card = group.GetNode().Add<LevelUpCardUi>();
    card.m_CardId = index;
    card.m_CardVisibility = &group;
    card.m_BoostConfirmSound = "confirm";

    Node& face =
        AddImage(group.GetNode(), {.name = "Picture", .sprite = "ui/card", .color = color, .at = Fill()}).GetNode();
    // The hover sits on the picture, inside the group, so the card's outer node keeps its place
    // while the contents drift.
    card.m_CardHover = &face.Add<HoverUI>();
    card.m_CardHover->m_EaseSetting = Ease::InOutSine;
    card.m_CardHover->m_Delta = 14;
    // Gives durations of 1, 1.15 and 1.3, so that the cards do not move in step.
    card.m_CardHover->m_Duration = 1 + 0.15f * static_cast<float>(index);

    card.m_Title =
        &AddLabel(face, {.name = "Name", .style = Theme::Heading.Sized(52), .at = Top(36), .size = Vec2(280, 60)});
    RectNode& halo = AddRect(face, {.name = "Halo", .at = Top(110), .size = Vec2(220)});
    card.m_StarImage = AddRays(halo, {.color = Colors::White, .size = 300}).Get<Image>();
    card.m_MainIcon = &AddImage(halo, {.name = "Powerup", .size = Vec2(170)});
    card.m_DetailsText = &AddLabel(
        face,
        {.name = "Details", .style = Theme::Caption.Sized(36), .at = Top(340), .size = Vec2(280, 140), .wraps = true});

    card.m_FreeButton = &AddButton(
        face, {.name = fmt::format("TakeCard{}", index), .text = "Free", .at = Bottom(36), .size = PickSize});
    // Lies exactly over the free button, and the done tick below is placed in the same area, so
    // these are alternatives and not a row.
    card.m_AdButton = &AddAdButton(face, {.name = fmt::format("WatchCard{}", index),
                                          .text = "Get",
                                          .look = Theme::Spend,
                                          .at = Bottom(36),
                                          .size = PickSize});
    card.m_DonePanel =
        &AddImage(face, {.name = "Done", .sprite = "icons/check", .at = Bottom(44), .shown = false}).GetNode();
    return card;
}

}  // namespace

LevelUpUi& AddLevelUpScreen(Node& canvas) {
    auto& screen = AddPanel<LevelUpUi>(canvas, {.name = "LevelUp", .shown = false});
    RectNode& content = ContentOf(screen);
    AddDim(content, 0.9f);
    AddRays(content, {.at = Centre(0, 440), .size = 900});
    screen.m_BackgroundParticle = &AddConfetti(content);
    screen.m_TitleText = &AddLabel(
        content, {.name = "Title", .text = "LEVEL UP!", .style = Theme::Display.Sized(150), .at = Centre(0, 480)});
    AddLabel(content, {.text = "Choose a power", .style = Theme::Heading, .at = Centre(0, 350)});

    const Color colors[] = {Theme::Blue, Theme::Violet, Theme::Orange};
    // The loop bound must match the number of colours, as the index is used for both.
    for (int i = 0; i < 3; ++i) screen.m_LevelUpCards.push_back(&AddCard(content, i, colors[i]));
    // The cards reach down to -60 - 330 = -390, so a button centred at -540 stands clear below
    // them.
    screen.m_GetAllButton = &AddPriceButton(content, {.name = "GetAllPowers", .at = Centre(0, -540)});
    screen.m_LevelUpUiSound = "level_up";
    return screen;
}

}  // namespace Telvaro
