/*
 * Tries out self-contained scene components: a grid builder, a hop, a headbutt, a wave counter and
 * a colour randomiser. Each test places the component, fills in its public fields and then drives
 * it by Step, Run or direct calls. Fields that are read at start-up must be set before the first
 * Step.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../GameTest.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/battle/Health.h"
#include "game/prototype/standalone/GridGenerator.h"
#include "game/prototype/standalone/HeadbuttAnimation.h"
#include "game/prototype/standalone/HoppingAnimation.h"
#include "game/prototype/standalone/RandomizeMaterialColor.h"
#include "game/prototype/standalone/WaveManager.h"

namespace Telvaro {

namespace {

using StandaloneTest = GameTest;

TEST_F(StandaloneTest, AGridIsClearedAndFilledRowByRow) {
    // Names carry the column first, then the row. The offset is subtracted in cells before
    // scaling, so column 0 lands at (0 - 1) * 2 = -2 and row 1 at 3. A size of zero or less still
    // clears the old child but adds nothing.
    const struct {
        int Rows, Columns;
        std::string_view Cells;
    } cases[] = {{2, 2, "Sprite_0_0@-2,0 Sprite_1_0@0,0 Sprite_0_1@-2,3 Sprite_1_1@0,3 "}, {0, 3, ""}, {2, -1, ""}};
    for (const auto& [rows, columns, cells] : cases) {
        auto& grid = Place<Engine::Grid>();
        grid.m_CellSize = {2, 3, 1};
        grid.GetNode().AddChild("Old");
        auto& generator = Place<GridGenerator>();
        generator.parentGrid = &grid;
        generator.spriteTemplate = [](Node& parent) -> Node& { return parent.AddChild("Copy"); };
        generator.gridOffset = {1, 0};
        generator.rows = rows;
        generator.columns = columns;
        Step();

        std::string made;
        for (const Node* cell : grid.GetNode().Children()) {
            made += fmt::format("{}@{},{} ", cell->Name, cell->Position().x, cell->Position().y);
        }
        EXPECT_EQ(made, cells);
    }
}

TEST_F(StandaloneTest, AHopTiltsToEachSideInTurn) {
    HoppingAnimation& hopper = Build([this](Node&) -> auto& {
        auto& hop = Place<HoppingAnimation>();
        // With the randomness at zero the heights and tilts below are exact. The height of 1 set
        // next is the level the hops start from and return to.
        hop.m_HopHeightRandomness = hop.m_HopDurationRandomness = hop.m_RotationAngleRandomness = 0;
        hop.GetNode().LocalPosition.y = 1;
        return hop;
    });
    const Node& body = hopper.GetNode();
    // A hop lasts 0.5 s and peaks halfway, tilting 5 one way and then the other. The 0.35 s step
    // passes the landing by 0.1 s, which carries over, so 0.15 s more reach the next peak.
    const struct {
        float Seconds, Height, Tilt;
    } steps[] = {{0.25f, 1.2f, 5}, {0.25f, 1, 0}, {0.25f, 1.2f, -5}, {0.35f, 0.882f, -2.939f}, {0.15f, 1.2f, 5}};
    for (const auto& [seconds, height, tilt] : steps) {
        hopper.Hop(seconds);
        EXPECT_NEAR(body.LocalPosition.y, height, 1e-3);
        EXPECT_NEAR(body.LocalAngles.z, tilt, 1e-3);
    }
    hopper.StopAndReset();
    EXPECT_EQ(Vec2(body.LocalPosition.y, body.LocalAngles.z), Vec2(1, 0));
}

TEST_F(StandaloneTest, AHeadbuttLandsOnlyBetweenTheLivingAndASecondFinishesTheFirst) {
    auto& own = Place<Health>();
    auto& target = Place<Health>();
    auto& headbutt = Place<HeadbuttAnimation>();
    headbutt.m_BodyTransform = &own.GetNode();
    headbutt.m_TiltForwardAngle = {0, 0, -30};
    headbutt.m_TiltBackDuration = headbutt.m_TiltForwardDuration = headbutt.m_ReturnDuration = 0.2f;
    Step();

    headbutt.GoForIt(target, own, 3);
    Step(0.3f);
    EXPECT_EQ(target.CurrentHealth(), 10);
    // The first headbutt is still tilting, so it is completed at once and its 3 damage lands
    // before the second begins. The attacker then dies, so the second deals no damage, yet the
    // body still returns upright.
    headbutt.GoForIt(target, own, 3);
    EXPECT_EQ(target.CurrentHealth(), 7);
    own.TakeDamage(99);
    Run(1);
    EXPECT_EQ(target.CurrentHealth(), 7);
    EXPECT_NEAR(own.GetNode().LocalAngles.z, 0, 1e-3);
}

TEST_F(StandaloneTest, TheWaveCounterStopsAtTen) {
    auto& waves = Place<WaveManager>();
    std::string heard;
    waves.WaveUpdated.Subscribe(&Listener, [&](int current, int) { heard += std::to_string(current); });
    Step();
    // The first Step already announced wave 1. Nine calls lead to wave 10, and the tenth logs the
    // message without raising the event.
    for (int i = 0; i < 10; ++i) waves.NextWave();
    EXPECT_EQ(heard, "12345678910");
    EXPECT_THAT(Traced("log"), testing::ElementsAre("All waves completed!"));
}

TEST_F(StandaloneTest, RenderersShareOneRandomColourOrKeepTheirOwn) {
    constexpr Engine::ColorProperty BaseColor{"_BaseColor"};
    auto& paint = Place<RandomizeMaterialColor>();
    paint._renderers = {&Place<SpriteRenderer>(), &Place<SpriteRenderer>()};
    paint.Apply();
    // With no colours to choose from, Apply leaves the renderer white.
    EXPECT_EQ(paint._renderers[0]->m_Properties[BaseColor], Colors::White);

    paint._randomColors = {Colors::Red, Colors::Green};
    int reds = 0;
    for (int i = 0; i < 20; ++i) {
        paint.Apply();
        ASSERT_EQ(paint._renderers[0]->m_Properties[BaseColor], paint._renderers[1]->m_Properties[BaseColor]);
        reds += paint._renderers[0]->m_Properties[BaseColor] == Colors::Red;
    }
    // With two equally likely colours, 20 draws all alike come up about once in half a million
    // runs.
    EXPECT_TRUE(reds > 0 && reds < 20);
}

}  // namespace

}  // namespace Telvaro
