/*
 * Drags gear between the deck and the doors' cells and checks where each piece ends up. Deal sets
 * up known pieces, whose nodes are named Gear1 onwards in the order dealt, and Place or single
 * press, move and release commands carry them about. A drop ends in a placement, a merge, a swap
 * or a return to where the piece came from. The tests also interrupt drags by a cancelled touch,
 * the start of the night, a new chest or a change of screen.
 */
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/DragHint.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/screens/PreBattleUi.h"
#include "scenarios/CampFixture.h"

namespace Telvaro {
namespace {

using GearDragTest = CampFixture;
using enum GearType;

// Depth counts as well, so a piece within 1e-4 of its cell also lies at the cell's depth.
float Distance(const Component& one, const Component& other) {
    return glm::distance(one.GetNode().Position(), other.GetNode().Position());
}

TEST_F(GearDragTest, CellPlacesMergesSwapsAndRejects) {
    const auto dealt = Deal({{Sword}, {Sword, 3}, {LongBow}, {SteelShield}});
    GearCell& cell = Cell("Door1Offense");

    Place(*dealt[0], "Door1Offense");
    EXPECT_EQ(cell.GetGear(), dealt[0]);
    EXPECT_LT(Distance(cell, *dealt[0]), 1e-4f);

    // Merging adds one level to the piece in the cell, whatever the level of the dragged one:
    // level 1 with a level 3 sword dropped on it becomes 2, not 4. The dragged piece is hidden and
    // goes back to the free ones.
    Place(*dealt[1], "Door1Offense");
    EXPECT_EQ(dealt[0]->Level, 2);
    EXPECT_EQ(dealt[0]->m_StackText->m_Text, "x2");
    EXPECT_EQ(ChestManager::Instance->FreeGears().back(), dealt[1]);
    EXPECT_FALSE(dealt[1]->GetNode().IsActive());

    // A bow cannot merge with a sword, so the two change places and the sword joins the end of the
    // deck.
    Place(*dealt[2], "Door1Offense");
    EXPECT_EQ(cell.GetGear(), dealt[2]);
    EXPECT_EQ(Deck(), (std::vector{dealt[3], dealt[0]}));

    // The shield is refused by a cell of the wrong kind, by the second door and by a spot without
    // any cell. Each time it must return to its old place in the deck, not to the end, and play
    // the return sound once, which makes three.
    for (const char* target : {"Door1Offense", "Door2Defense", "540,200"}) {
        Place(*dealt[3], target);
        EXPECT_EQ(Deck(), (std::vector{dealt[3], dealt[0]})) << target;
        EXPECT_NEAR(Distance(*dealt[3], *dealt[0]), ChestManager::Instance->m_EquipmentXDistance, 1e-4f) << target;
    }
    EXPECT_LT(Distance(cell, *dealt[2]), 1e-4f);
    EXPECT_EQ(Recorded().Count("sound gear_back"), 3);
}

TEST_F(GearDragTest, HeldPieceMarksItsCellsAndShowsWhetherItFits) {
    const Gear& helmet = *Deal({{NinjaMask}})[0];
    const auto isMarked = [this](const char* name) { return Cell(name).m_DropOutline->GetNode().IsActive(); };

    // Red means a cell of the wrong kind, green a fitting one and white no usable cell. The second
    // door's cell counts as none here, although its kind would suit the mask.
    Play("press Gear1; move Door1Offense");
    EXPECT_EQ(helmet.m_GearPickupIndicator->m_Color, Colors::Red);
    EXPECT_TRUE(isMarked("Door1Defense"));
    EXPECT_FALSE(isMarked("Door1Offense") || isMarked("Door2Defense"));
    Play("move Door1Defense");
    EXPECT_EQ(helmet.m_GearPickupIndicator->m_Color, Colors::Green);
    Play("move Door2Defense");
    EXPECT_EQ(helmet.m_GearPickupIndicator->m_Color, Colors::White);
    Play("release");
    EXPECT_FALSE(isMarked("Door1Defense"));
}

TEST_F(GearDragTest, PieceLiftedFromACellLooksHeldAndNoLongerCounts) {
    const auto dealt = Deal({{Sword, 2}, {Sword}});
    Place(*dealt[1], "Door1Offense");
    // The level 2 sword merges into the piece already in the cell, so Gear2 is the one that
    // remains and shows x2.
    Place(*dealt[0], "Door1Offense");
    const Gear& sword = *dealt[1];
    ASSERT_EQ(sword.m_StackText->m_Text, "x2");

    Play("press Gear2; wait 0.2");
    EXPECT_FALSE(Cell("Door1Offense").IsEquipped());
    EXPECT_EQ(sword.m_GearPickupIndicator->m_Color.a, 1);
    EXPECT_EQ(sword.m_StackText->m_Color.a, 0);
    EXPECT_EQ(sword.m_TierBg->GetNode().LocalScale, Vec3(0));
    // A piece still lying in the deck serves as the measure: once lifted from its cell, the
    // sword's background has the same size.
    EXPECT_EQ(sword.m_BgSprite->GetNode().LocalScale, dealt[2]->m_BgSprite->GetNode().LocalScale);

    Play("move Door1Offense; release; wait 0.4");
    EXPECT_EQ(Cell("Door1Offense").GetGear(), &sword);
    EXPECT_EQ(sword.m_GearPickupIndicator->m_Color.a, 0);
    EXPECT_EQ(sword.m_StackText->m_Color.a, 1);
}

TEST_F(GearDragTest, FingerDecidesWhenThePieceItselfIsOverNoCell) {
    const Gear* sword = Deal({{Sword}})[0];
    GearCell& cell = Cell("Door1Offense");
    Play("press Gear1");
    // The finger is 0.2 above the cell's centre and a held piece keeps a distance from the finger,
    // so the piece's own position can miss the cell. The drop must then go by the finger.
    Game.Move(Camera::Main()->WorldToScreen(cell.GetNode().Position() + Vec3(0, 0.2f, 0)));
    Play("release");
    EXPECT_EQ(cell.GetGear(), sword);
}

TEST_F(GearDragTest, PieceInFlightIgnoresATapButFollowsAFingerThatStays) {
    const Gear& sword = *Deal({{Sword}})[0];
    // The tap comes while the piece is still flying to its cell, so only the drag itself has made
    // the click sound.
    Play("drag Gear1 Door1Offense; wait 0.2; tap Gear1");
    EXPECT_EQ(Recorded().Count("sound gear_click"), 1);

    // This press also begins during the flight but lasts beyond it. The piece must then follow the
    // finger without a second press.
    Play("press Gear1; wait 0.3; move 540,1300; release");
    EXPECT_FALSE(Cell("Door1Offense").IsEquipped());
    EXPECT_EQ(Deck().back(), &sword);
}

TEST_F(GearDragTest, CancelledTouchSendsThePieceBackWhereItCameFrom) {
    const auto dealt = Deal({{Sword}, {Sword}});
    Place(*dealt[0], "Door1Offense");

    // One drag starts in the deck and hovers over a sword it could merge with, the other starts in
    // the cell. After the cancel neither may have merged or moved, and the deck must have its old
    // order.
    for (const char* drag : {"press Gear2; move Door1Offense", "press Gear1; move 540,1300"}) {
        Play(drag);
        Game.Cancel();
        Play("wait 0.4");
        EXPECT_EQ(Deck(), (std::vector{dealt[1], dealt[2], dealt[3]})) << drag;
        EXPECT_LT(Distance(Cell("Door1Offense"), *dealt[0]), 1e-4f) << drag;
    }
}

TEST_F(GearDragTest, NightTakesAHeldPieceBackAndLetsNoneBeDragged) {
    for (const bool fromCell : {false, true}) {
        const auto dealt = Deal({{Sword}, {Sword}});
        Place(*dealt[0], "Door1Offense");
        Play(fromCell ? "press Gear1; move 540,1300" : "press Gear2; move Door1Offense");
        // The click is raised directly because the only finger is busy holding a piece.
        Find<PreBattleUi>().m_BattleButton->OnClick.Raise();
        Play("wait 0.5; move Door1Offense; release; drag Gear1 540,1300; wait 0.5");

        // Only the placed sword outlives the start of the night. Its level of 1 shows that the
        // held sword did not merge when it was released over the cell afterwards.
        EXPECT_TRUE(Deck().empty());
        EXPECT_EQ(Engine::GetWorld().FindAll<Gear>(), std::vector{dealt[0]});
        EXPECT_EQ(dealt[0]->Level, 1);
        EXPECT_LT(Distance(Cell("Door1Offense"), *dealt[0]), 1e-4f);
    }
}

TEST_F(GearDragTest, PlacedPieceStaysOvernightAndCanBeHeldWhileTheNextChestOpens) {
    const Gear& sword = *Deal({{Sword}})[0];
    Place(sword, "Door1Offense");
    Play("tap Battle; until \"sound chest_slide\"; wait 0.6");
    Place(sword, "540,1300");
    EXPECT_EQ(Deck().size(), 1u);

    // The sword is let go just after the first new piece has come out, while the chest is still
    // dealing. It must land in its cell and leave only the four new pieces in the deck.
    Play("tap Chest; press Gear1; move Door1Offense; until \"sound gear_take_out\"; wait 0.1; release");
    EXPECT_EQ(Cell("Door1Offense").GetGear(), &sword);
    EXPECT_EQ(Deck().size(), 4u);
}

TEST_F(GearDragTest, PieceStaysUnderTheFingerAfterTheScreenChangesShape) {
    const Gear& sword = *Deal({{Sword}})[0];
    Engine::GetScreen().Height = 2400;
    // The event is raised by hand, since writing Height alone tells no one of the change.
    Engine::GetScreen().OnResize.Raise();
    Play("wait 0.1; press Gear1; move Door1Offense");
    // A held piece sits 0.2 away from the finger, which is on the cell's centre. A scale left over
    // from the old screen would change that distance.
    EXPECT_NEAR(Distance(Cell("Door1Offense"), sword), 0.2f, 0.01f);
}

TEST_F(GearDragTest, HandShowsTheWayToEachEmptyCellOnTheFirstLevelOnly) {
    const auto dealt = Deal({{Sword}, {Sword}, {SteelShield}, {Sword}});
    const DragHint& hint = Find<DragHint>();
    // The hand moves in a loop, so this polls for up to 6 s for a moment when it is fully visible
    // and within 1e-3 of the cell.
    const auto handReaches = [&](const char* cell) {
        return Game.Until(
            [&] {
                const float distance = glm::distance(hint.m_Pointer->Position(), Cell(cell).GetNode().Position());
                return hint.m_Hand->m_Color.a == 1 && distance < 1e-3f;
            },
            6);
    };
    EXPECT_TRUE(handReaches("Door1Offense"));
    EXPECT_TRUE(Sight::Shows("matching cell"));

    Play("press Gear1; move Door1Offense; wait 2");
    EXPECT_EQ(hint.m_Hand->m_Color.a, 0);
    Play("release");
    EXPECT_TRUE(handReaches("Door1Defense"));
    Place(*dealt[2], "Door1Defense");
    // Swords are still left in the deck, but with both fitting cells filled the hint has nothing
    // more to show.
    Play("wait 2");
    EXPECT_FALSE(Sight::Shows("matching cell"));

    // The level number is stored before Deal launches the level, so the new day already counts as
    // the second level's.
    Progress().SetInt("curr_lvl_num", 2);
    Deal({});
    Play("wait 2");
    EXPECT_FALSE(Sight::Shows("matching cell"));
}

TEST_F(GearDragTest, RandomTouchesNeverLoseOrDoubleAPiece) {
    Progress().SetInt("lvl_1_load_id_1", 1);
    Deal({});
    Play("play monkey 120");
    // The fixture looks for lost or doubled pieces on every frame. This line only makes sure that
    // the random touches really picked some up.
    EXPECT_GT(Recorded().Count("sound gear_click"), 0);
}

}  // namespace
}  // namespace Telvaro
