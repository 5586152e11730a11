/*
 * Lays out the hidden panel with the Battle and Reroll buttons, the reroll's price and the coin
 * balance, and hands the panel its currency, cost and particles. The cost is taken from the rules
 * first, because the price label is written from it.
 */
#include "game/scenes/level/PreBattleScreen.h"

#include "engine/ui/Button.h"
#include "game/data/Catalogue.h"
#include "game/level/screens/PreBattleUi.h"
#include "game/scenes/Theme.h"
#include "game/scenes/level/Balance.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

PreBattleUi& BuildPreBattleScreen(RectNode& canvas) {
    auto& panel = AddPanel<PreBattleUi>(AddSafeArea(canvas), {.name = "PreBattle", .shown = false});
    panel.m_CoinCurrency = &GetCatalogue().Coins;
    panel.m_RerollCost = GetCatalogue().Rules.RerollCost;

    RectNode& content = ContentOf(panel);
    // Centred 210 right and 265 left of the middle, the widths of 500 and 390 leave 30 units
    // between the two buttons and reach 460 to either side.
    AddButton(content,
              {.name = "Battle", .text = "Battle", .icon = "icons/sword", .at = Bottom(36, 210), .size = {500, 170}});
    Node& reroll =
        AddButton(
            content,
            {.name = "Reroll", .text = "Reroll", .look = Theme::Spend, .at = Bottom(36, -265), .size = {390, 170}})
            .GetNode();
    panel.GetComps();

    Node& price =
        AddImage(reroll, {.name = "Price", .sprite = "ui/pill", .at = TopRight(-14, -34), .size = Vec2(140, 64)})
            .GetNode();
    AddImage(price, {.sprite = "icons/coin", .at = Left(-6), .size = Vec2(68)});
    AddLabel(price, {.text = std::to_string(panel.m_RerollCost), .at = Fill({.Left = 58, .Right = 14})});

    // The HUD shows the coins only as they change, which is too late for weighing up a reroll.
    AddBalance(content, *panel.m_CoinCurrency);

    // Outside the content, which a reroll dims.
    RectNode& spout = AddRect(panel.GetNode(), {.name = "Spout", .at = Bottom(90, -265)});
    // The spout shares the Reroll button's shift of -265, so the coins burst from over that
    // button; move both together.
    panel.m_Particle = &AddParticles(spout, {.name = "SpentCoins", .recipe = Particles::CoinBurst()});
    return panel;
}

}  // namespace Telvaro
