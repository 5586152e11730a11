/*
 * Exercises the chest from its arrival to the row of pieces it deals. Tests about timing use taps
 * and waits, while tests about the deck raise OnChestOpen directly and so skip the animation.
 * Either way the pieces end up in the deck of ChestManager, which the tests read for count, level
 * and position. Rolls pile up in that deck until HideChest is called.
 */
#include "game/level/camp/Chest.h"

#include <set>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Catalogue.h"
#include "game/foundation/SaveKeys.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "scenarios/CampFixture.h"

namespace Telvaro {
namespace {

using ChestTest = CampFixture;

// The tap at 0.3 s comes while the chest is still sliding and must do nothing. Of the two taps at
// 0.6 s only one may open it. The four pieces then stand at -1.5, -0.5, 0.5 and 1.5 spacings,
// which centres the row on x = 0.
TEST_F(ChestTest, OpensOnceItStandsAndDealsFourPiecesInACentredRow) {
    StartDay();
    Play("wait 0.3; tap Chest");
    EXPECT_EQ(Recorded().Count("sound chest_open"), 0);

    Play("wait 0.3; tap Chest; tap Chest; wait 2");
    EXPECT_EQ(Recorded().Count("sound chest_open"), 1);
    ASSERT_EQ(Deck().size(), 4u);
    const float spacing = ChestManager::Instance->m_EquipmentXDistance;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Deck()[i]->GetNode().Position().x, (i - 1.5f) * spacing, 1e-4f);
    EXPECT_FLOAT_EQ(Find<Chest>().GetNode().Position().x, Find<Chest>().m_HideX);
}

TEST_F(ChestTest, HandThatIsStillFadingInLeavesAtTheTap) {
    StartDay();
    // This is a reference, so each check below reads the colour of that moment. The hand is unseen
    // at 3.4 s and partly faded in at 3.7 s, when the tap has to win over the running fade.
    const Color& hand = Find<Chest>().m_HandRenderer->m_Color;
    Play("wait 3.4");
    EXPECT_EQ(hand.a, 0);
    Play("wait 0.3");
    EXPECT_GT(hand.a, 0);
    Play("tap Chest; wait 0.6");
    EXPECT_EQ(hand.a, 0);
}

TEST_F(ChestTest, RerollBringsAChestBackEvenWhileTheLastOneIsLeaving) {
    StartDay();
    GetCatalogue().Coins.AddToAccount(GetCatalogue().Rules.RerollCost);
    Chest& chest = Find<Chest>();
    // The delay is made longer than the 0.8 s expected between the click and the next slide, so
    // the old chest's departure cannot be waited out first.
    chest.m_SendDelay = 0.9f;
    Play("wait 0.6; tap Chest; until \"sound gear_take_out\"; tap Reroll");
    const double clicked = Time::Now();
    // This piece had already been dealt when Reroll was tapped, and it must be hidden by the time
    // the new chest slides in.
    const Gear& first = *ChestManager::Instance->FreeGears().back();

    Play("until \"sound chest_slide\"");
    EXPECT_NEAR(Time::Now() - clicked, 0.8, 0.04);
    EXPECT_FALSE(first.GetNode().IsActive());
    Play("wait 2");
    EXPECT_FLOAT_EQ(chest.GetNode().Position().x, 0);
    EXPECT_EQ(chest.m_Renderer->m_Sprite->Name, "camp/chest/closed");
    OpenChest();
    EXPECT_EQ(Deck().size(), 4u);
}

TEST_F(ChestTest, LevelsRiseWithTheTries) {
    // Each case pairs a try count with the exact set of levels that may appear. The step from 8 to
    // 9 tries pins the border at which level 2 joins.
    const std::pair<int, std::set<int>> cases[] = {{8, {1}}, {9, {1, 2}}, {14, {1, 2, 3}}, {30, {1, 2, 3, 4}}};
    StartDay();
    for (const auto& [tries, expected] : cases) {
        Progress().SetInt(SaveKeys::CurrentLevelTryCount, tries);
        std::set<int> levels;
        // Twenty rolls of four pieces give 80 samples. The sets must be equal, so every expected
        // level has to turn up at least once and no higher one at all.
        for (int roll = 0; roll < 20; ++roll) {
            Find<Chest>().OnChestOpen.Raise();
            for (const Gear* gear : Deck()) levels.insert(gear->Level);
            ChestManager::Instance->HideChest();
        }
        EXPECT_EQ(levels, expected) << tries << " tries";
    }
}

TEST_F(ChestTest, TheLongestDeckClosesUpSoThatEveryPieceCanBeTaken) {
    Game.Options.Height = 2400;
    StartDay();
    for (int roll = 0; roll < 4; ++roll) Find<Chest>().OnChestOpen.Raise();
    // Out of the order in which they were made, as after a few days' play.
    for (const int slot : {1, 4, 7}) {
        // The deck shrinks and grows on each pass, so the slots name pieces by their current
        // place. Starting from pieces 0 to 15, those moved to the end are 1, 5 and 9.
        Gear& gear = *Deck()[slot];
        ChestManager::Instance->RemoveFromDeck(gear);
        ChestManager::Instance->AddToDeck(gear);
    }
    Play("wait 0.4");

    ASSERT_EQ(Deck().size(), 16u);
    for (const Gear* gear : Deck()) {
        // The touch lands 0.2 left of the piece's centre, where a neighbour in a tight row may
        // overlap it. The press must still take this piece, and the point must lie on the 1080
        // pixel wide screen.
        const Vec2 leftEdge = Camera::Main()->WorldToScreen(gear->GetNode().Position() - Vec3(0.2f, 0, 0));
        EXPECT_TRUE(leftEdge.x > 0 && leftEdge.x < 1080);
        Game.Press(leftEdge);
        EXPECT_TRUE(gear->IsHeld()) << gear->GetNode().Name;
        Play("release; wait 0.4");
    }
}

TEST_F(ChestTest, DealsNothingOnceTheQueueIsEmpty) {
    StartDay();
    // Nine rolls of four would ask for 36 pieces, but the deck must stop at PieceCount.
    for (int roll = 0; roll < 9; ++roll) Find<Chest>().OnChestOpen.Raise();
    Play("wait 0.5");
    EXPECT_EQ(std::ssize(Deck()), ChestManager::PieceCount);
}

}  // namespace
}  // namespace Telvaro
