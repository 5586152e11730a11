/*
 * Covers what is drawn and in what order, the camera, animation, particles and text layout. The
 * drawing tests ask the runtime for a draw list and read it through DrawnReds, where each sprite's
 * red value identifies it. The text tests need no scene: LayOut runs the layout on a tiny font
 * whose measures can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraRig.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextLayout.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class GraphicsTest : public EngineTest {
protected:
    Camera& View = Root().AddChild("Camera", {0, 0, -10}).Add<Camera>();
    Sprite Square{.Size = {10, 10}};

    /// The red byte of each quad, back to front.
    std::vector<int> DrawnReds() {
        DrawList list;
        GetRuntime().Draw(list);
        std::vector<int> reds;
        // Each quad has four vertices, so every fourth one stands for its quad.
        for (std::size_t i = 0; i < list.Vertices.size(); i += 4) reds.push_back(list.Vertices[i].Tint.r);
        return reds;
    }

    void AddSprite(Node& parent, int order, std::uint32_t red) {
        auto& renderer = parent.AddChild("Sprite").Add<SpriteRenderer>();
        renderer.m_Sprite = &Square;
        renderer.m_SortingOrder = order;
        // Moves the number into the red byte of the colour, with green and blue left at 0.
        renderer.m_Color = Color::Hex(red << 16);
    }
};

TEST_F(GraphicsTest, GroupsSortAsOneAndTheLowerStandsInFront) {
    // The unit at y = 1 is higher up and so drawn first, with reds 2 and 3, then the one at y = -1
    // with 4 and 5. The orders of 99 and -99 count only within their group; otherwise they would
    // land outside the loose sprites at 1 and -1.
    for (const auto& [y, red] : {std::pair(-1.f, 4u), std::pair(1.f, 2u)}) {
        Node& unit = Root().AddChild("Unit", {0, y, 0});
        unit.Add<SortingGroup>().m_SortByY = true;
        AddSprite(unit, 99, red + 1);
        AddSprite(unit, -99, red);
    }
    AddSprite(Root(), 1, 6);
    AddSprite(Root(), -1, 1);
    EXPECT_THAT(DrawnReds(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(GraphicsTest, TheRigGlidesToTheHighestPriorityAndScreenPointsRoundTrip) {
    // This is the top right corner of the screen, 10 in front of the camera. The two values differ
    // by the screen's shape: 2.679 * 1080 / 1920 = 1.507.
    EXPECT_NEAR(View.ScreenToWorld({1080, 0}, 10).x, 1.507f, 1e-3f);
    EXPECT_NEAR(View.ScreenToWorld({1080, 0}, 10).y, 2.679f, 1e-3f);

    auto& day = Root().AddChild("Day", {0, 0, -10}).Add<VirtualCamera>();
    auto& night = Root().AddChild("Night", {0, -2, -12}).Add<VirtualCamera>();
    View.GetNode().Add<CameraRig>().m_Cameras = {&day, &night};
    Step();
    night.m_Priority = 1;
    Run(0.5f);
    // Night is at y = -2 and the glide starts from 0, so half a second brings the camera to the
    // middle.
    EXPECT_NEAR(View.GetNode().Position().y, -1, 1e-3f);

    View.GetNode().LocalAngles.x = 20;
    EXPECT_LT(glm::distance(View.WorldToScreen(View.ScreenToPlane({200, 300})), {200, 300}), 0.05f);
}

TEST_F(GraphicsTest, AnAnimatorMovesFromTheRestPoseAndFollowsOnToTheNextState) {
    using Channel = AnimationClip::Channel;
    Node& arm = Root().AddChild("Arm", {0, 5, 0});
    Animator* animator = nullptr;
    // Building in one go lets the fields be filled in before the animator's creation hooks run.
    GetWorld().Build([&] {
        animator = &Root().AddChild("Figure").Add<Animator>();
        // Tracks name a joint by its index here. Idle moves joint 0, which is null and must be
        // passed over.
        animator->m_Joints = {nullptr, &arm};
        animator->m_DefaultState = "Idle";
        animator->m_Clips = std::make_shared<std::vector<AnimationClip>>(std::vector<AnimationClip>{
            {.Name = "Idle", .Next = "Idle", .Tracks = {{0, Channel::X, {{0, 1}}}}},
            {.Name = "Swing", .Next = "Idle", .Tracks = {{1, Channel::Y, {{0, 0}, {1, 2}}}}},
        });
    });

    animator->SetTrigger("Swing");
    // An unknown trigger must not disturb the swing that was just asked for.
    animator->SetTrigger("Unknown");
    Run(0.5f);
    // Half way from 0 to 2 the track gives 1, added to the arm's rest position of 5. Idle has no
    // track for the arm, so after the swing it goes back to 5.
    EXPECT_NEAR(arm.LocalPosition.y, 6, 1e-3f);
    Run(1);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_EQ(arm.LocalPosition.y, 5);
}

TEST_F(GraphicsTest, StoppedParticlesLiveOnAndClearedOnesDoNot) {
    auto& particles = Root().AddChild("Fire").Add<ParticleSystem>();
    particles.m_Emitters = {{.Sprites = {&Square}, .Burst = 5, .Rate = 10}};
    particles.Play();
    Step(0.25f);
    // The burst gives 5, and a quarter of a second at 10 a second adds 3.
    EXPECT_EQ(DrawnReds().size(), 8u);

    Step(100);
    particles.Stop();
    Step(0.5f);
    EXPECT_FALSE(particles.IsPlaying());
    // Half a second after the stop, 5 particles of a stream of 10 a second are left, which fits a
    // life of one second.
    EXPECT_EQ(DrawnReds().size(), 5u);
    particles.Clear();
    EXPECT_EQ(DrawnReds().size(), 0u);
}

/// Every character is half an em wide.
TextLayout LayOut(std::string_view text, float wrapWidth = 0) {
    // Only the question mark and the space have glyphs, so other characters have to fall back on
    // the question mark.
    static const Font font{.CapHeight = 1, .Glyphs = {{'?', {0.5f, {{0, 0}, {0.5f, 1}}}}, {' ', {0.5f}}}};
    TextLayout layout;
    layout.Set(font, text, {.FontSize = 20, .LineSpacing = 2, .WrapWidth = wrapWidth});
    return layout;
}

TEST(TextLayoutTest, WrapsBetweenWordsAndCentresEachLine) {
    // At size 20 each character is 10 wide: "aa bb" takes 50 and fits in 55, and "cc" moves to the
    // next line. The unbroken word of 15 letters overflows to 150 and sets the width. Lines are 40
    // apart, so three need 2 * 40 + 20 = 100.
    const TextLayout layout = LayOut("aa bb cc\nlongerthanaline", 55);
    EXPECT_EQ(layout.Size, Vec2(150, 100));
    EXPECT_EQ(layout.Letters[0].Pen, Vec2(50, -20));
    // Letter 6 is the first "c", since spaces count as letters, even the one at the break. Its
    // line is 20 wide, so it starts at (150 - 20) / 2 = 65.
    EXPECT_EQ(layout.Letters[6].Pen, Vec2(65, -60));
}

TEST(TextLayoutTest, TagsNestAndBrokenOnesAreJustText) {
    // Closing a tag returns to the one around it, so "c" is red again. There is one closing tag
    // too many, which must neither show as text nor upset "d".
    const TextLayout layout = LayOut("<color=#FF0000FF>a<color=#00ff00><size=30.5>b</size></color>c</color></color>d");
    ASSERT_EQ(layout.Letters.size(), 4u);
    EXPECT_EQ(layout.Letters[1].Tint, Colors::Green);
    EXPECT_EQ(layout.Letters[1].FontSize, 30.5f);
    EXPECT_EQ(layout.Letters[2].Tint, Colors::Red);
    EXPECT_EQ(layout.Letters[3].Tint, std::nullopt);

    for (const std::string_view text :
         {"a<b", "<>", "<size=>", "<size=-1>", "<color=#12345>", "<color=#-1234567>", "\xff\xe2"}) {
        // Each byte must come out as a letter of its own, including the two that are not valid
        // UTF-8.
        EXPECT_EQ(LayOut(text).Letters.size(), text.size()) << text;
    }
}

}  // namespace
}  // namespace Engine
