/*
 * Checks a steady rotator under a turned parent and a fade that repeats each second, both by
 * running time and reading the node or colour.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/flow/AutoRotator.h"
#include "game/level/flow/Fillup.h"
#include "support/EngineTest.h"

namespace Telvaro {
namespace {

using SpinAndFill = Engine::EngineTest;

TEST_F(SpinAndFill, ARotatorTurnsInItsOwnSpaceAndResetsInTheWorlds) {
    Node& parent = Root().AddChild("Hand");
    parent.LocalAngles.z = 30;
    Node& axe = parent.AddChild("Axe");
    auto& rotator = axe.Add<AutoRotator>();
    rotator.SetRotation({0, 0, -400});
    Run(1);
    // -400 degrees are one full turn and -40 more.
    EXPECT_NEAR(axe.LocalAngles.z, -40, 0.1f);

    rotator.ResetRotation();
    // No rotation in the world means -30 under a parent turned by 30.
    EXPECT_NEAR(axe.LocalAngles.z, -30, 0.01f);
}

TEST_F(SpinAndFill, AFillupStartsFaintAgainInEveryCycle) {
    Node& node = Root().AddChild("Marks");
    auto& mark = node.AddChild("Mark").Add<SpriteRenderer>();
    node.Add<Fillup>().GetAll();
    for (int cycle = 0; cycle < 2; ++cycle) {
        Run(0.5f);
        EXPECT_NEAR(mark.m_Color.a, 0.8125f, 0.02f);
        Run(0.5f);
    }
}

}  // namespace
}  // namespace Telvaro
