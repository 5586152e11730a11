/*
 * Places box colliders in a world and checks two things: what overlap queries find, and when a
 * trigger raises its event. Queries answer at once from the current transforms, while trigger
 * contacts are found as frames pass, so those tests step the game after each change. AddBox sets
 * layer and trigger mask inside a build, before the collider's hooks run.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace Engine {
namespace {

class PhysicsTest : public EngineTest {
protected:
    BoxCollider& AddBox(Vec2 position, int layer, LayerMask triggerMask = 0) {
        BoxCollider* box = nullptr;
        GetWorld().Build([&] {
            Node& node = Root().AddChild("Box", {position, 0});
            node.Layer = layer;
            box = &node.Add<BoxCollider>();
            box->m_TriggerMask = triggerMask;
        });
        return *box;
    }
};

TEST_F(PhysicsTest, QueriesRespectLayersTransformsAndTheBuffer) {
    // With boxes one unit wide, this one begins at 0.9, inside the circle of radius 1. The next
    // one's nearest corner is at (0.9, 0.9), about 1.27 away, and is missed. The mirrored box,
    // stretched to a height of 4, reaches up to -2.9 + 2 = -0.9.
    BoxCollider& near = AddBox({1.4f, 0}, 8);
    AddBox({1.4f, 1.4f}, 8);
    AddBox({0, 0}, 7);
    BoxCollider& mirrored = AddBox({0, -2.9f}, 8);
    mirrored.GetNode().LocalScale = {-1, 4, 1};
    AddBox({0, 0}, 8).SetEnabled(false);

    std::array<BoxCollider*, 3> hits{};
    EXPECT_EQ(GetPhysics().OverlapCircle({0, 0}, 1, MaskOf(8), hits), 2);
    EXPECT_THAT(hits, testing::ElementsAre(&near, &mirrored, nullptr));
    // Four enabled boxes match, but the count stops at the buffer's 3.
    EXPECT_EQ(GetPhysics().OverlapCircle({0, 0}, 9, MaskOf(7) | MaskOf(8), hits), 3);
    EXPECT_EQ(GetPhysics().OverlapPoint({0.4f, -1}, MaskOf(8)), &mirrored);
    EXPECT_EQ(GetPhysics().OverlapPoint({0, 0}, MaskOf(8)), nullptr);
}

TEST_F(PhysicsTest, ATriggerReportsEachNewOverlapOnce) {
    BoxCollider& trigger = AddBox({0, 0}, 3, MaskOf(7));
    Node& walker = AddBox({0.5f, 0}, 7).GetNode();
    AddBox({0, 0}, 8);
    int entries = 0;
    trigger.OnTriggerEnter.Subscribe(&trigger, [&](BoxCollider&) { ++entries; });

    Run(1);
    EXPECT_EQ(entries, 1);
    // At 5 the walker leaves, at 0 it enters again, and at 0.1 it is still inside, so only one
    // entry is added.
    for (const float x : {5.f, 0.f, 0.1f}) {
        walker.LocalPosition.x = x;
        Step();
    }
    EXPECT_EQ(entries, 2);

    // A pooled object that is reused within one frame is a new arrival.
    walker.SetActive(false);
    walker.SetActive(true);
    Run(1);
    EXPECT_EQ(entries, 3);
}

TEST_F(PhysicsTest, ABoxThatAHandlerReusesElsewhereLeavesItsOtherContactsBehind) {
    int entries = 0;
    for (BoxCollider* trigger : {&AddBox({0, 0}, 3, MaskOf(7)), &AddBox({0, 0}, 3, MaskOf(7))}) {
        trigger->OnTriggerEnter.Subscribe(trigger, [&](BoxCollider& other) {
            ++entries;
            other.GetNode().SetActive(false);
            other.GetNode().LocalPosition.x = 5;
            other.GetNode().SetActive(true);
        });
    }
    AddBox({0, 0}, 7);
    Run(1);
    // The first trigger to report moves the box away, so the second, which overlapped it at the
    // start of the frame, must not report it.
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace Engine
