/*
 * Builds the defeat screen, hidden at first, and wires it to its roulette. BuildGameOverScreen
 * lays out the message, the reward and the way out, and AddRoulette adds a dial with a button to
 * multiply the reward and another to decline. AddDial turns the catalogue's multipliers into
 * sectors, and AddSector records each one in the roulette's parallel lists. The screen and the
 * roulette work through plain pointers to these parts.
 */
#include "game/scenes/level/GameOverScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/data/Catalogue.h"
#include "game/foundation/Stored.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/RoulletUI.h"
#include "game/scenes/Theme.h"
#include "game/scenes/level/Balance.h"
#include "game/scenes/theme/Flourishes.h"
#include "game/scenes/theme/Particles.h"
#include "game/shell/widgets/ButtonPlus.h"

namespace Telvaro {

namespace {

// As the dial is drawn, in degrees from right to left.
constexpr float SectorAngle = 30;
// Each sector starts SectorAngle after the one before: -75, -45, -15, 15, 45. Five multipliers
// therefore fill the dial evenly, up to 75, and another number of them would not match the
// drawing.
constexpr float FirstSectorStart = -75;
// This has to lie beyond the start of the last sector, 45 for five multipliers, to keep the angles
// rising.
constexpr float Swing = 70;

// Keeps the lists in step, so one index finds the angle, the multiplier and the label of a sector.
// The stepped curve turns an angle into that index by holding each value until the next key: with
// keys at -45 and -15, an angle of -20 still gives 1. Add sectors by rising angle.
void AddSector(RoulletUI& roulette, float startAngle, float multiplier, RectNode* label) {
    const auto index = static_cast<float>(roulette.m_AnglesToMonitor.size());
    roulette.m_IndexCurve.AddKey({startAngle, index, Engine::Curve::Blend::Step});
    roulette.m_AnglesToMonitor.push_back(startAngle);
    roulette.m_MultiplierValues.push_back(multiplier);
    roulette.m_MultiplierTextList.push_back(label);
}

/// A picture whose own pivot stands on the middle of its parent.
RectNode& AddOnHub(Node& hub, const std::string& name, std::string_view sprite) {
    Image& image = AddImage(hub, {.name = name, .sprite = sprite});
    // The sprite's pivot is in pixels and the rect's is a fraction, so a pivot of (50, 20) in a
    // picture of 100 by 80 becomes (0.5, 0.25). The rect then turns about the hub. Without a
    // sprite the default pivot stays.
    if (image.m_Sprite) image.GetRect().Pivot = image.m_Sprite->Pivot / image.m_Sprite->Size;
    return image.GetRect();
}

// The catalogue must hold at least one multiplier, because the closing entry repeats the last one.
// With five, index 5 gives the same multiplier and label as index 4.
void AddDial(Node& hub, RoulletUI& roulette) {
    AddOnHub(hub, "Dial", "screens/roulette/dial");
    float start = FirstSectorStart;
    for (const float multiplier : GetCatalogue().Roulette.Multipliers) {
        // Zero degrees points straight up and positive angles lean left, hence the minus before
        // the sine. The sector from -15 has its middle at 0 and its label at (0, 280), while the
        // first, with its middle at -60, lands at about (242, 140) on the right.
        const float middle = Engine::ToRadians(start + SectorAngle / 2);
        const Vec2 at = Vec2(-std::sin(middle), std::cos(middle)) * 280.f;
        Label& label = AddLabel(hub, {.name = "Multiplier", .style = Theme::Heading, .at = Centre(at.x, at.y)});
        AddSector(roulette, start, multiplier, &label.GetRect());
        start += SectorAngle;
    }
    // The last angle is also where the pointer turns, so the leftmost sector is listed once more at its far side.
    AddSector(roulette, Swing, roulette.m_MultiplierValues.back(), roulette.m_MultiplierTextList.back());
    roulette.m_RoulettePointer = &AddOnHub(hub, "Pointer", "screens/roulette/pointer");
}

void AddRoulette(Node& parent, GameOverUi& screen) {
    CanvasGroup& group = AddGroup(parent, {.name = "Roulette"});
    Node& node = group.GetNode();
    auto& roulette = node.Add<RoulletUI>();
    roulette.m_GameOverUi = &screen;
    roulette.m_RouletteAlpha = &group;
    roulette.m_RouletteDuration = GetCatalogue().Roulette.SwingDuration;
    AddDial(AddRect(node, {.name = "Hub", .at = Centre(0, -240)}), roulette);

    roulette.m_ShowButtonPlus =
        &AddAdButton(node, {.name = "GetReward", .text = "Multiply", .at = Centre(0, -590), .size = {600, 180}});
    // The roulette keeps the ButtonPlus that is added to the button's node, not the button itself.
    roulette.m_NoThanksButton = &AddButton(node, {.name = "NoThanks",
                                                  .text = "No thanks",
                                                  .look = Theme::Neutral,
                                                  .at = Centre(0, -770),
                                                  .size = {400, 136}})
                                     .GetNode()
                                     .Add<ButtonPlus>();
    roulette.m_NoThanksButton->m_AdCategory = AdCategory::InterstitialAd;
}

}  // namespace

GameOverUi& BuildGameOverScreen(RectNode& canvas) {
    auto& screen = AddPanel<GameOverUi>(canvas, {.name = "GameOver", .shown = false});
    screen.m_CoinCurrency = &GetCatalogue().Coins;
    // The dimming hangs from the panel's full content, so it also covers the screen edges that the
    // safe area below leaves out.
    AddDim(ContentOf(screen), 0.9f);
    RectNode& content = AddSafeArea(ContentOf(screen));

    AddRays(content, {.color = Theme::Red.WithAlpha(0.5f), .at = Centre(0, 590), .size = 900});
    AddImage(content, {.name = "Emblem", .sprite = "screens/broken_shield", .at = Centre(0, 630)})
        .GetNode()
        .Add<SpringOpen>();
    // The level number is read once, while the screen is being built.
    screen.m_LevelText = &AddLabel(content, {.name = "Level",
                                             .text = fmt::format("Level {}", Stored::LevelNumber()),
                                             .style = Theme::Heading,
                                             .at = Top(60)});
    AddRibbon(content, {.text = "DEFEAT", .at = Centre(0, 400)});
    AddLabel(content, {.name = "Hint",
                       .text = "Your open doors stay open, and the\nchests grow richer with every try.",
                       .style = Theme::Note.Sized(42),
                       .at = Centre(0, 256)});

    RectNode& reward = AddRow(content, {.name = "Reward", .at = Centre(0, -395), .size = {0, 130}});
    AddImage(reward, {.sprite = "icons/coin", .size = Vec2(120)});
    screen.m_GoldCountText = &AddLabel(reward, {.name = "Amount", .style = Theme::Display});
    AddRoulette(content, screen);
    // The burst shares the reward row's position, y = -395, so move the two together.
    screen.m_CoinParticle =
        &AddParticles(content, {.name = "Payout", .recipe = Particles::CoinBurst(), .at = {0, -395}});

    screen.m_Economoy = &AddBalance(content, GetCatalogue().Coins);
    // The counter is built complete, with its subscription to the coins, and then switched off
    // until the screen needs it.
    screen.m_Economoy->SetActive(false);
    screen.m_ClaimButton = &AddRoundButton(
        content,
        {.name = "Leave", .icon = "icons/back", .look = Theme::Muted, .at = TopLeft(32, 28), .sound = "click"});
    // At scale zero the button cannot be seen until something scales it up.
    screen.m_ClaimButton->GetNode().SetScale(0);
    return screen;
}

}  // namespace Telvaro
