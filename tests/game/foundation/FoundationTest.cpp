/*
 * Exercises currency balances, stored numbers, a ring of slots, two kinds of singleton, text
 * formatting, and tweens on labels and nodes. Saved numbers go through Progress(), which the tests
 * both seed and read back. Tweens advance through Step and Run, or jump to their end with
 * Complete. Objects that are expected to disappear are held by Ref, which then tests as false.
 */
#include <climits>

#include <gmock/gmock.h>

#include "../GameTest.h"
#include "engine/graphics/Label.h"
#include "game/foundation/Helper.h"
#include "game/foundation/LazyPool.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SingletonPersistent.h"
#include "game/foundation/Stored.h"

namespace Telvaro {

namespace {

using FoundationTest = GameTest;
using testing::ElementsAre;

struct SceneThing : Singleton<SceneThing> {};

// Unlike SceneThing, whose Instance is a value that can be empty, this one's Instance() creates
// the object when none exists and names its node after ClassName.
struct RunThing : SingletonPersistent<RunThing> {
    static constexpr const char* ClassName = "RunThing";
};

TEST_F(FoundationTest, CurrencyIgnoresTheSignAndSaturatesAtBothEnds) {
    const struct {
        int Balance;
        bool Adds;
        int Amount, Expected;
    } cases[] = {
        {10, true, -30, 40},
        {10, true, 0, 10},
        {40, false, 100, 0},
        {10, false, -5, 5},
        {INT_MAX - 1, true, 5, INT_MAX},
        {1, true, INT_MIN, INT_MAX},
        {INT_MAX, false, INT_MIN, 0},
    };
    for (const auto& row : cases) {
        Progress().SetInt("shells_save_data", row.Balance);
        Currency shells;
        shells.Label = "shells";
        shells.Initialize();
        std::vector<int> heard;
        // Reading the save inside the listener proves that the balance is stored before the event
        // goes out. Even an amount of 0 raises the event. INT_MIN has no positive int counterpart,
        // so its size must saturate as well.
        shells.CurrencyInAccountUpdated.Subscribe(&Listener, [&](int previous, int current) {
            heard = {previous, current, Progress().GetInt("shells_save_data")};
        });

        row.Adds ? shells.AddToAccount(row.Amount) : shells.DeductFromAccount(row.Amount);
        EXPECT_THAT(heard, ElementsAre(row.Balance, row.Expected, row.Expected));
    }
}

TEST_F(FoundationTest, OnlyANewPlayerGetsTheStartingAmount) {
    Currency shells;
    shells.Label = "shells";
    shells.StartingAmount = 50;
    // A negative saved balance marks a new player, who gets the 50. A saved 0 is a spent account
    // and stays at 0.
    for (const auto& [stored, balance] : {std::pair{-3, 50}, {0, 0}, {7, 7}}) {
        Progress().SetInt("shells_save_data", stored);
        shells.Initialize();
        EXPECT_EQ(shells.CurrencyInAccount(), balance);
        EXPECT_EQ(Progress().GetInt("shells_save_data"), balance);
    }

    shells.CurrencyInAccountUpdated.Subscribe(&Listener,
                                              [](int, int) { ADD_FAILURE() << "A reset drops subscribers"; });
    shells.ResetData();
    shells.AddToAccount(1);
    EXPECT_EQ(Progress().GetInt("shells_save_data"), 51);
}

TEST_F(FoundationTest, StoredNumbersStayInRange) {
    for (const auto& [stored, raised] : {std::pair{INT_MIN, 2}, {0, 2}, {7, 8}, {INT_MAX, INT_MAX}}) {
        Progress().SetInt(SaveKeys::CurrentLevelNumber, stored);
        Stored::RaiseLevelNumber();
        EXPECT_EQ(Stored::LevelNumber(), raised);
    }
    EXPECT_EQ(Stored::TryCount(1), 1);
    Progress().SetInt(SaveKeys::CurrentLevelTryCount, INT_MAX);
    Stored::RaiseTryCount();
    EXPECT_EQ(Stored::TryCount(), INT_MAX);
}

TEST_F(FoundationTest, ARingHandsOutItsSlotsInTurnAndAnEmptyOneNothing) {
    int a = 0;
    int b = 0;
    LazyPool<int> ring(3);
    ring.AddItem(0, &a);
    ring.AddItem(1, &b);
    ring.AddItem(3, &b);
    EXPECT_EQ(ring.Peek(), &a);
    // Braces evaluate from left to right, which the expected order relies on. Slot 2 was not
    // filled and yields nullptr, index 3 was refused by the ring of three, and Peek did not use up
    // a turn.
    EXPECT_THAT((std::vector{ring.GetItem(), ring.GetItem(), ring.GetItem(), ring.GetItem()}),
                ElementsAre(&a, &b, nullptr, &a));

    LazyPool<int> empty(0);
    EXPECT_EQ(empty.GetItem(), nullptr);
    EXPECT_EQ(empty.Index(), 0);
}

TEST_F(FoundationTest, TheFirstSingletonWinsAndAMissingPersistentOneIsMade) {
    SceneThing& first = Place<SceneThing>();
    // The second object loses its whole node, not just the component, and is gone after the Step.
    const Ref<Node> second = &Place<SceneThing>().GetNode();
    RunThing& made = RunThing::Instance();
    const Ref<RunThing> copy = &Place<RunThing>();
    EXPECT_FALSE(copy->IsEnabled());
    Step();

    EXPECT_EQ(SceneThing::Instance.Get(), &first);
    EXPECT_FALSE(second || copy);
    EXPECT_EQ(&RunThing::Instance(), &made);
    EXPECT_EQ(made.GetNode().Name, "RunThing");
    EXPECT_NE(made.GetNode().Parent(), &Root());
}

TEST_F(FoundationTest, APersistentSingletonThatIsFoundBeforeItsCreationSurvivesIt) {
    // Instance() runs inside Build, straight after placing, so the object is already registered
    // when its own creation comes. It must then recognise itself and not step aside as a
    // duplicate.
    const Ref<RunThing> placed = &Build([this](Node&) -> RunThing& {
        Place<RunThing>();
        return RunThing::Instance();
    });
    Step();
    EXPECT_TRUE(placed && placed->IsEnabled());
}

TEST(HelperTest, FormatsNumbersAndTimes) {
    // Ties in the tenths go to the even digit: 1150 and 1250 both give 1.2k, while 1350 gives
    // 1.4k. Values below 1000, negative ones included, stay plain.
    const std::pair<int, const char*> thousands[] = {
        {999, "999"},   {-5000, "-5000"}, {1000, "1k"}, {1050, "1k"},     {1150, "1.2k"},
        {1250, "1.2k"}, {1350, "1.4k"},   {1999, "2k"}, {12345, "12.3k"}, {999999, "1000k"},
    };
    for (const auto& [value, text] : thousands) EXPECT_EQ(Helper::ConvertValueToK(value), text);

    // 90061 seconds are a day, an hour, a minute and a second, and the day is dropped. The shorter
    // form drops the hour and cuts the fraction.
    EXPECT_EQ(Helper::ConvertTimeToCountdownHMS(90061), "01:01:01");
    EXPECT_EQ(Helper::ConvertTimeToCountdownMS(3725.9f), "02:05");
    EXPECT_EQ(Helper::FormatWithGroups(-1234567.5), "-1,234,568");
    EXPECT_EQ(Helper::FormatWithGroups(999.4), "999");
    EXPECT_EQ(Helper::GetTimeDifference("2026-02-28 23:00:00", "2026-03-01 00:30:00")->TotalMinutes(), 90);
    EXPECT_FALSE(Helper::GetTimeDifference("yesterday", "2026-03-01 00:30:00"));
}

TEST_F(FoundationTest, TextAnimationsEndOnTheirExactValues) {
    Label& label = Place<Label>();
    int completions = 0;
    Helper::AnimateNumberForText(label, 0, 1500, 1, true, "+", "!", [&] { ++completions; });
    // Halfway a linear count would show 750. The easing has already covered three quarters, 1125,
    // shown as 1.1k.
    Step(0.5f);
    EXPECT_EQ(label.m_Text, "+1.1k!");
    Step(0.5f);
    EXPECT_EQ(label.m_Text, "+1.5k!");
    EXPECT_EQ(completions, 1);

    // A float cannot hold INT_MAX exactly, so the end value must reach the text as an integer.
    Helper::AnimateNumberForText(label, 3, INT_MAX, 1).Complete();
    EXPECT_EQ(label.m_Text, "2147483647");
    Helper::AnimateNumberForTextFloat(label, 0.1f, 3, 1).Complete();
    EXPECT_EQ(label.m_Text, "3");
    Helper::AnimateNumberForTextFloat(label, 0, 2.5f, 1).Complete();
    EXPECT_EQ(label.m_Text, "2.5");

    // The count is in characters: in UTF-8 the accented letter takes more than one byte.
    const Tween typing = Helper::AnimateText(label, "café", 1);
    EXPECT_EQ(label.m_VisibleCharacters, 0);
    typing.Complete();
    EXPECT_EQ(label.m_VisibleCharacters, 4);
}

TEST_F(FoundationTest, APopReplacesARunningOneAndChildrenGoAtOnce) {
    Node& node = Root().AddChild("Card");
    Helper::DoPop(node, 1, 5, 10);
    Step();
    // The first pop must stop here, or two tweens would drive the same scale.
    Helper::DoPopToDefaultScale(node);
    EXPECT_EQ(node.LocalScale, Vec3(0));
    Run(1);
    EXPECT_EQ(node.LocalScale, Vec3(1));

    const Ref<Node> grandchild = &node.AddChild("First").AddChild("Inner");
    node.AddChild("Second");
    Helper::DeleteAllChild(node);
    EXPECT_TRUE(node.Children().empty() && !grandchild);
}

TEST(HelperTest, AFieldOfViewFacesUpAndSpansItsAngle) {
    const Helper::Mesh mesh = Helper::CreateFovMesh({1, 0, 0}, 180, 2);
    EXPECT_NEAR(mesh.Vertices[1].x, -1, 1e-5);
    // The path runs 2 from the centre to the edge at -1, then 4 across to the opposite edge. These
    // three points lie on one line, so the normal is checked on a 60 degree mesh instead.
    EXPECT_NEAR(Helper::CalculateNavmeshPathDistance(std::span(mesh.Vertices).first(3)), 6, 1e-5);
    EXPECT_NEAR(Helper::CreateFovMesh({}, 60, 1).Normals[0].y, 1, 1e-5);
}

}  // namespace

}  // namespace Telvaro
