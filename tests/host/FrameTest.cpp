/*
 * Checks the host's arithmetic for viewports and frame timing with plain numbers, without a window
 * or a real clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "host/common/FramePacing.h"
#include "host/common/Viewport.h"

namespace Engine {
namespace {

TEST(ViewportTest, LetterboxesOnlyOutsideThePortraitShapes) {
    EXPECT_EQ(Viewport::Letterbox(1080, 2400), (Viewport{0, 0, 1080, 2400}));
    EXPECT_EQ(Viewport::Letterbox(1536, 2048), (Viewport{0, 0, 1536, 2048}));
    // The widest shape kept is 3:4, so a height of 1080 gives a width of 810 and bars of (1920 -
    // 810) / 2 = 555.
    EXPECT_EQ(Viewport::Letterbox(1920, 1080), (Viewport{555, 0, 810, 1080}));
    EXPECT_EQ(Viewport::Letterbox(90, 410), (Viewport{0, 100, 90, 210}));
    EXPECT_EQ(Viewport::Letterbox(0, 0).Width, 1);
    // A bar absorbs its part of an inset: 90 on the left vanishes within the 555, and 600 on the
    // right leaves 45.
    EXPECT_EQ(Viewport::Letterbox(1920, 1080).ToScreen(Insets{90, 0, 600, 30}), (Insets{0, 0, 45, 30}));
}

TEST(FramePacingTest, ShowsTheLowestWholeFractionOfTheDisplaysRateThatReachesTheTarget) {
    // At 144 Hz every third refresh gives 48, which still reaches 45; at 60 Hz every second one
    // would give 30, so 60 stays.
    const struct {
        double Display;
        int Target;
        double Shown;
    } cases[] = {{60, 60, 60},  {60, 45, 60},  {59.94, 30, 29.97}, {90, 60, 90}, {90, 45, 45},
                 {120, 60, 60}, {144, 60, 72}, {144, 45, 48},      {50, 60, 50}, {120, -1, 120}};
    for (const auto& [display, target, shown] : cases) {
        EXPECT_DOUBLE_EQ(display / RefreshesPerFrame(display, target), shown);

        // The same from a browser's coarse timestamps, after some seconds to settle.
        RefreshDivider divider;
        RandomStream jitter(1);
        int frames = 0;
        for (int refresh = 0; refresh < display * 15; ++refresh) {
            const double now = refresh / display;
            // IsFrameDue stands first so that it sees every refresh, including the 5 s left out of
            // the count. The 10 s that remain explain the division by 10.
            frames += divider.IsFrameDue(now + jitter.Range(0.f, 0.001f), target) && now >= 5;
        }
        EXPECT_NEAR(frames / 10., shown, 0.5) << display << " Hz, aiming at " << target;
    }
}

TEST(FramePacingTest, NeitherAHitchNorAPauseMakesTheGameJump) {
    FrameTimer timer;
    EXPECT_EQ(timer.BeginFrame(100), 0);
    EXPECT_FLOAT_EQ(timer.BeginFrame(100.02), 0.02f);
    // The gap of 2.98 s is cut to 0.1 s.
    EXPECT_FLOAT_EQ(timer.BeginFrame(103), 0.1f);
    timer.Pause();
    EXPECT_EQ(timer.BeginFrame(500), 0);
}

}  // namespace
}  // namespace Engine
