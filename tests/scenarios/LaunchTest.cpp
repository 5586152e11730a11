/*
 * Launches the game by scene name or from the start, steps it in simulated time, and compares
 * clock readings, visible text, saved keys and the trace with what a launch should leave behind.
 * Saved progress and host options are set before the launch, so the scene starts with them. The
 * scene numbers in the trace tie the tests together: 0 starts, 1 is the splash and 3 is the level.
 */
#include <gmock/gmock.h>

#include "ScenarioTest.h"
#include "engine/graphics/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SplashController.h"
#include "game/shell/SplashTextColorUI.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LaunchTest = ScenarioTest;

constexpr double Frame = 1.0 / 60;

TEST_F(LaunchTest, GoesFromTheStartSceneThroughTheSplashIntoTheLevelBehindTheLoadingScreen) {
    Launch();
    ASSERT_TRUE(Game.Until("scene 1"));
    const double splashStart = Time::Now();
    const float startDelay = Find<SplashController>().m_StartDelay;
    const SceneLoader& loader = SceneLoader::Instance();
    // Held by reference, so the conditions below read the alpha of the current frame.
    const float& alpha = loader.m_CanvasGroup->m_Alpha;
    EXPECT_EQ(alpha, 0);

    ASSERT_TRUE(Game.Until([&] { return loader.IsLoading(); }));
    const double request = Time::Now();
    EXPECT_NEAR(request - splashStart, startDelay, 2 * Frame);
    ASSERT_TRUE(Game.Until([&] { return alpha == 1; }));
    EXPECT_NEAR(Time::Now() - request, 0.1, 2 * Frame);
    EXPECT_TRUE(Sight::Shows("Loading "));
    EXPECT_TRUE(Sight::Shows("Build:" + Game.Host.Version));

    // Measured from the request, the screen is full at 0.1 s, starts to fade at 0.7 s and is gone
    // at 0.8 s.
    ASSERT_TRUE(Game.Until([&] { return alpha < 1; }));
    EXPECT_NEAR(Time::Now() - request, 0.7, 2 * Frame);
    EXPECT_TRUE(Sight::Shows("Loading 100%"));
    ASSERT_TRUE(Game.Until([&] { return alpha == 0; }));
    EXPECT_NEAR(Time::Now() - request, 0.8, 2 * Frame);

    // The match is exact, so a scene loaded twice would fail here too.
    EXPECT_THAT(Traced("scene"), ElementsAre("0", "1", "3"));
    EXPECT_EQ(Progress().GetInt("curr_lvl_num"), 1);
    EXPECT_EQ(Progress().GetInt("haptic_setting"), 1);
    EXPECT_EQ(Progress().GetString("first_login_key"), Game.Host.LaunchTime.ToString());
}

TEST_F(LaunchTest, TheSplashStaysUntilEveryLineOfItsTaglineHasBeenLit) {
    Launch("splash");
    const auto& tagline = Find<SplashTextColorUI>();
    for (const std::string line : {"LIVE", "DIE", "UPGRADE", "REPEAT"}) {
        const std::string lit = tagline.m_AlternateColor.ToHex() + ">" + line;
        const auto isLit = [&] { return tagline.m_TextBox->m_Text.find(lit) != std::string::npos; };
        // Loading also ends the wait, so a line that was never lit is named by the assertion
        // instead of running into the time limit.
        Game.Until([&] { return isLit() || SceneLoader::Instance().IsLoading(); });
        ASSERT_FALSE(SceneLoader::Instance().IsLoading()) << line;
    }
}

TEST_F(LaunchTest, AnUnknownSceneIsRefusedWithTheNamesOfTheKnownOnes) {
    Game.Options.Scene = "cellar";
    std::string error;
    EXPECT_FALSE(Game.Launch(error));
    EXPECT_THAT(error, testing::AllOf(HasSubstr("\"cellar\""), HasSubstr("splash"), HasSubstr("level")));
}

TEST_F(LaunchTest, ALevelNumberBelowOneIsTheFirstLevelInEveryKey) {
    Progress().SetInt("curr_lvl_num", -3);
    Launch("level");
    Game.Wait(0.1f);
    // The level number is part of the key, so -3 has to be raised to 1 before the key is built.
    EXPECT_TRUE(Progress().HasKey("lvl_1_load_id_0"));
}

TEST_F(LaunchTest, TheDebugConsoleResetsTheGameAndKeepsTheOneRoot) {
    Game.Host.IsDebug = true;
    Progress().SetInt("curr_lvl_num", 4);
    Launch("level");
    const Ref<SystemRoot> root = &SystemRoot::Instance();

    Game.GetRuntime().ToggleDebugConsole();
    Play("wait 0.1; tap ResetData; until \"scene 1\"; until \"scene 3\"");
    EXPECT_EQ(Progress().GetInt("curr_lvl_num"), 1);
    // One element and the same pointer: the reset goes back through scene 1 without replacing the
    // root or adding a second.
    EXPECT_THAT(Engine::GetWorld().FindAll<SystemRoot>(), ElementsAre(root.Get()));
}

}  // namespace
}  // namespace Telvaro
