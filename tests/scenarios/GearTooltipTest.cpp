/*
 * Checks the numbers a player reads while handling gear, both on the door's tooltip and in the
 * panel for a held piece. The tests write their own values into the catalogue after dealing, so
 * the expected totals can be worked out by hand and do not depend on the game's balance. Pieces
 * are then held or placed, and the labels are read once their animations have had time to finish.
 */
#include "game/level/camp/GearTooltip.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Catalogue.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutToolTip.h"
#include "playtest/session/Sight.h"
#include "scenarios/CampFixture.h"

namespace Telvaro {
namespace {

using enum GearType;

class GearTooltipTest : public CampFixture {
protected:
    // The catalogue hands out its data as const. The cast reaches the entry itself, so a value
    // written here is the one the game uses from then on.
    static GearDataSo& DataOf(GearType type) {
        return const_cast<GearDataSo&>(*GetCatalogue().GearDatabase.GetGearDataByType(type));
    }

    /// The first door's attack as the player reads it: "14", "14 up" or "14 down".
    std::string Attack() {
        const TooltipInfo& info = Door(1).ToolTip->m_AttackInfo;
        const Node& arrow = info.ArrowIcon->GetNode();
        if (!arrow.IsActive()) return info.BaseStatValueText->m_Text;
        return info.BaseStatValueText->m_Text + (arrow.LocalScale.x > 0 ? " up" : " down");
    }

    // The preview is read while the piece is held. The wait after the release lets the piece get
    // back to its place, so calls can follow each other directly.
    std::string AttackWhileHolding(const std::string& piece) {
        Play("press " + piece + "; wait 0.4");
        const std::string preview = Attack();
        Play("release; wait 0.4");
        return preview;
    }
};

TEST_F(GearTooltipTest, DoorPreviewsAHeldPieceAndTotalsThePlacedOnes) {
    const auto dealt = Deal({{Sword, 2}, {Sword, 9}, {LongBow}, {S_DamageBoost}});
    const_cast<CharacterConfigData*>(Door(1).m_CharacterConfigData)->BaseDamage = 10;
    DataOf(Sword).PerLevelIncrement = 2;
    DataOf(LongBow).PerLevelIncrement = 3;
    DataOf(S_DamageBoost).PerLevelIncrement = 10;

    Place(*dealt[0], "Door1Offense");
    // The base of 10 plus two levels of 2 gives 14.
    EXPECT_EQ(Attack(), "14");
    // The held sword's level of 9 does not matter, since a merge only lifts the placed one to
    // level 3: 10 + 6 = 16.
    EXPECT_EQ(AttackWhileHolding("Gear2"), "16 up");
    // The bow would replace the sword, which gives 10 + 3 = 13, less than the present 14.
    EXPECT_EQ(AttackWhileHolding("Gear3"), "13 down");
    // Lifting the placed sword leaves the door with its bare 10, so putting it back counts as a
    // gain to 14.
    EXPECT_EQ(AttackWhileHolding("Gear1"), "14 up");
    // The boost adds 10 percent: 14 becomes 15.4 and is shown as 16, rounded up. Once the bow is
    // placed, the same rule turns 13 into 14.3 and so 15.
    EXPECT_EQ(AttackWhileHolding("Gear4"), "16 up");
    EXPECT_EQ(Attack(), "14");

    const LoadoutToolTip& tooltip = *Door(1).ToolTip;
    EXPECT_EQ(tooltip.m_AttackInfo.MainIcon->m_Sprite, tooltip.m_MeleeIcon);
    Place(*dealt[3], "Door1Special");
    Place(*dealt[2], "Door1Offense");
    EXPECT_EQ(Attack(), "15");
    EXPECT_EQ(tooltip.m_AttackInfo.MainIcon->m_Sprite, tooltip.m_RangeIcon);
    // No health gear has been placed, so the total must equal the raw value.
    EXPECT_EQ(Door(1).GetHealthStatTotal(), Door(1).GetRawHealth());

    Play("tap Battle; wait 0.2");
    EXPECT_EQ(tooltip.m_TooltipParent->LocalScale.x, 0);
}

TEST_F(GearTooltipTest, PanelShowsTheRowsThatSuitThePiece) {
    const auto dealt = Deal({{LongBow, 2}, {SteelShield}, {S_HealthBoost, 3}});
    // A distance of 150 is more than the panel shows, so the row is expected to read 99.
    DataOf(LongBow).AttackDistance = 150;
    // The marker _value_ is replaced by the increment of a single level, although the piece dealt
    // is at level 3.
    DataOf(S_HealthBoost).m_Description = "Adds _value_";
    const auto bonus = [](const Gear* gear) { return "+" + std::to_string(gear->GetBuffAmount()); };
    const std::vector<std::string> expected[] = {
        {DataOf(LongBow).GetName(), "Rare", "ATTACK", bonus(dealt[0]), "RANGE", "99"},
        {DataOf(SteelShield).GetName(), "Basic", "HEALTH", bonus(dealt[1])},
        {DataOf(S_HealthBoost).GetName(), "Ultra", "Adds " + std::to_string(DataOf(S_HealthBoost).PerLevelIncrement)}};
    // Only labels inside the panel are kept, in the order in which Sight lists them. A hidden
    // panel gives an empty list, which is how the loop below sees it close.
    const auto panelTexts = [] {
        std::vector<std::string> texts;
        for (const Sight::Spot& label : Sight::Labels()) {
            if (label.Object->GetInParent<GearTooltip>()) texts.push_back(label.Name);
        }
        return texts;
    };

    for (int i = 0; i < 3; ++i) {
        Play("press " + dealt[i]->GetNode().Name + "; wait 1.2");
        EXPECT_EQ(panelTexts(), expected[i]);
        Play("release; wait 0.4");
        EXPECT_TRUE(panelTexts().empty());
    }
}

TEST_F(GearTooltipTest, PanelCanBeDressedForAnyGearToTryItsLook) {
    StartDay();
    GearTooltip& panel = *GearTooltip::Instance;
    // No piece has to be held for this: the panel takes its look from m_TestType alone.
    panel.m_TestType = S_HealthBoost;
    panel.TestAccent();
    EXPECT_EQ(panel.m_GearTitle->m_Text, "S_HealthBoost");
    EXPECT_EQ(panel.m_TierText->m_Text, "Ultra");
}

TEST_F(GearTooltipTest, PanelForgetsThePieceBeforeWhenAnotherIsTakenAtOnce) {
    const auto dealt = Deal({{Sword}, {SteelShield}});
    Place(*dealt[0], "Door1Offense");
    Place(*dealt[1], "Door1Defense");
    // The second piece is pressed without a pause after the first is let go. At 0.35 s the panel
    // must not show the sword's name any more, nor the shield's yet, so the title is empty.
    Play("press Gear1; wait 0.4; release; press Gear2; wait 0.35");
    EXPECT_EQ(GearTooltip::Instance->m_GearTitle->m_Text, "");
    Play("wait 1");
    EXPECT_TRUE(Sight::Shows(DataOf(SteelShield).GetName()));
}

}  // namespace
}  // namespace Telvaro
