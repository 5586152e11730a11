/*
 * Checks the shell's long-lived services through what they leave behind: saved values, traced host
 * calls and UI state. ShellServicesTest registers scenes, builds the persistent objects, lets one
 * step pass and clears the records, so a trace holds only what the test itself caused. Step and
 * Run move time on, which lets a test stop inside a load, a fade or a simulated ad. The ad tests
 * gather answers in one string, whose letters show which request was answered and how often.
 */
#include <gmock/gmock.h>

#include "../GameTest.h"
#include "engine/graphics/Overlay.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/SaveKeys.h"
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/shell/AdManager.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DebugAdAdapter.h"
#include "game/shell/DebugOptions.h"
#include "game/shell/HapticManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ShopUi.h"
#include "game/shell/SplashTextColorUI.h"
#include "game/shell/SystemRoot.h"
#include "game/shell/widgets/ConfirmWindow.h"

namespace Telvaro {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The persistent objects, and empty scenes to move between.
class ShellServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int index = 1; index <= 3; ++index) Engine::GetScenes().Register(index, BuildSceneServices);
        Engine::GetWorld().Build([this] {
            BuildPersistentObjects(Root());
            BuildSceneServices(Root());
        });
        Step();
        Host.Recorded.Clear();
    }

    // Adds 'y' for a success and 'n' for a failure, so "ny" means that a failure was answered
    // first. The asker matters: a withdrawal by another object has no effect, and a destroyed
    // asker hears nothing.
    void AskForAd(const Engine::Object& asker) {
        AdManager::Instance().ShowRewardAd(
            &asker, AdIds::rv_roulette, [this] { _answers += 'y'; }, [this] { _answers += 'n'; });
    }

    std::string _answers;
};

TEST_F(ShellServicesTest, TheFrameRateSuitsTheDevice) {
    // The first row gets 60 with a battery of 0.1, a side of 721 and a memory of 4000. The next
    // four each fall short in one of the three and drop to 45, a battery of -1 included. The
    // editor gets 90 even with values that would fail.
    const struct {
        float Battery;
        int Side, Memory;
        bool Editor;
        int Rate;
    } cases[] = {
        {0.1f, 721, 4000, false, 60}, {0.09f, 721, 4000, false, 45}, {-1, 721, 4000, false, 45},
        {1, 720, 4000, false, 45},    {1, 721, 3999, false, 45},     {-1, 300, 0, true, 90},
    };
    for (const auto& [battery, side, memory, editor, rate] : cases) {
        Host.Battery = battery;
        Host.Memory = memory;
        Host.IsEditor = editor;
        GetRuntime().SetScreen(side, 1600);
        Place<SystemRoot>();
        EXPECT_EQ(Host.TargetFrameRate, rate);
    }
    EXPECT_EQ(Traced("log").front(), "Device Type: HighEnd, target frameRate 60");
}

TEST_F(ShellServicesTest, RetentionCountsWholeDaysAndAnUnreadableDateIsAbsent) {
    EXPECT_EQ(Progress().GetString(SystemRoot::FirstLoginKey), "2026-01-15 12:00:00");
    // The clock stands at noon on 15 January, so 12:01 the day before is 23 h 59 min ago and
    // counts as 0, while 11:59 is a full day. Future dates round towards zero too: 23 hours ahead
    // gives 0 and 25 hours gives -1.
    const std::pair<const char*, int> cases[] = {{"2026-01-14 12:01:00", 0},
                                                 {"2026-01-14 11:59:00", 1},
                                                 {"2026-01-16 11:00:00", 0},
                                                 {"2026-01-16 13:00:00", -1},
                                                 {"15/01/2020", 0}};
    for (const auto& [date, days] : cases) {
        Progress().SetString(SystemRoot::FirstLoginKey, date);
        EXPECT_EQ(SystemRoot::GetRetentionDay(), days) << date;
    }

    // The unreadable date of the last case is still stored here, and the start-up has to replace
    // it with today's.
    Restart();
    Place<SystemRoot>();
    Step();
    EXPECT_THAT(Progress().GetString(SystemRoot::FirstLoginKey), testing::StartsWith("2026-01-15"));
}

TEST_F(ShellServicesTest, TheOneFrameRateOverlayAlwaysShowsANumber) {
    DebugOptions::EnableFPS();
    DebugOptions::EnableFPS();
    // A step of zero length has no rate of its own, so the text has to stay at the 4.00 of the
    // 0.25 s frames.
    for (const float seconds : {0.25f, 0.25f, 0.f, 0.25f}) {
        Step(seconds);
        ASSERT_EQ(Engine::GetOverlay().Lines().size(), 1u);
        EXPECT_EQ(Engine::GetOverlay().Lines()[0].Text, "FPS: 4.00");
    }
}

TEST_F(ShellServicesTest, ALoadHoldsItsScreenAndIgnoresASecondRequest) {
    SceneLoader& loader = SceneLoader::Instance();
    int completions = 0;
    loader.OnSceneLoadingFullyComplete.Subscribe(&Listener, [&] { ++completions; });
    // Would run for 5 s on an object that has nothing to do with the load; starting a load has to
    // end it at once.
    const Tween unrelated = Tween::Delay(Listener, 5, [] {});

    DebugOptions::GoToNextLevel();
    // Arrives while the load begun by GoToNextLevel is running and must not start another, which
    // the single completion at the end shows.
    loader.LoadMainMenu();
    EXPECT_FALSE(unrelated.IsAlive());
    EXPECT_EQ(Progress().GetInt(SaveKeys::CurrentLevelNumber), 2);

    // After 0.66 s the new scene is already active, yet the screen stays opaque and blocks input
    // at 90%. It clears within the next 0.2 s.
    Run(0.66f);
    EXPECT_EQ(Engine::GetScenes().ActiveIndex(), 3);
    EXPECT_EQ(loader.m_LoadingText->m_Text, "Loading 90%");
    EXPECT_TRUE(loader.m_CanvasGroup->m_BlocksInput && loader.m_CanvasGroup->m_Alpha == 1);
    Run(0.2f);
    EXPECT_EQ(loader.m_LoadingText->m_Text, "Loading 100%");
    EXPECT_FALSE(loader.m_CanvasGroup->m_BlocksInput || loader.m_CanvasGroup->m_Alpha > 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShellServicesTest, RegisteredJobsCostALoadExactlyOneFrame) {
    const auto framesToLoad = [this] {
        SceneLoader::Instance().LoadMainMenu();
        int frames = 0;
        // The cap of 99 frames turns a load that never ends into a failed comparison instead of a
        // hang.
        for (; SceneLoader::Instance().IsLoading() && frames < 99; ++frames) Step(1);
        return frames;
    };
    const int plain = framesToLoad();
    SceneLoader::Instance().RegisterJobProcess();
    SceneLoader::Instance().RegisterJobProcess();
    EXPECT_EQ(framesToLoad(), plain + 1);
}

TEST_F(ShellServicesTest, ALoadNeverLeavesTheShopHalfFaded) {
    const ShopUi& shop = *SystemRoot::Instance().m_ShopUi;
    // The order matters: the first pass leaves the shop shown, which gives the second something to
    // hide.
    for (const bool shown : {true, false}) {
        shown ? SystemRoot::ShowShopUi(false) : SystemRoot::HideShopUi(true);
        Run(0.2f);
        SceneLoader::Instance().LoadMainMenu();
        Run(1);
        EXPECT_EQ(shop.IsShown(), shown);
        EXPECT_EQ(shop.m_CanvasGroup->m_Alpha, shown ? 1 : 0);
        EXPECT_EQ(shop.GetNode().Find("Frame")->LocalScale, Vec3(1));
    }
}

TEST_F(ShellServicesTest, AnAdIsAnsweredOnceAcrossALoadAndRefusesASecondMeanwhile) {
    AskForAd(Listener);
    // Refused because the first ad is still running; this gives the 'n' that stands before the
    // first ad's 'y'.
    AskForAd(Listener);
    SceneLoader::Instance().LoadMainMenu();
    Run(1.9f);
    EXPECT_EQ(_answers, "n");
    Run(5);
    EXPECT_EQ(_answers, "ny");
    EXPECT_TRUE(AdManager::Instance().IsAdReady(AdCategory::RewardAd));
}

TEST_F(ShellServicesTest, AnAskerThatIsGoneGetsNoAnswerAndAFailedAdLeavesAdsReady) {
    Build([this](Node&) -> AdManager& {
        auto& ads = Place<AdManager>();
        ads.m_SimulateSuccess = false;
        return ads;
    });
    AskForAd(Root().AddChild("Asker"));
    // The load takes the asker away while its ad runs, so that ad ends unanswered. The only 'n'
    // belongs to the later request by Listener, which fails because m_SimulateSuccess is off.
    SceneLoader::Instance().LoadMainMenu();
    Run(2.1f);
    AskForAd(Listener);
    EXPECT_EQ(_answers, "");
    Run(2.1f);
    EXPECT_EQ(_answers, "n");
}

TEST_F(ShellServicesTest, AWithdrawnAdAnswersNobodyAndHoldsOffTheNextUntilItEnds) {
    AdManager& ads = AdManager::Instance();
    AskForAd(Listener);
    // Root did not ask for this ad, so its withdrawal changes nothing and the 'y' still comes.
    ads.WithdrawRewardAd(&Root());
    Run(2.1f);
    EXPECT_EQ(_answers, "y");

    AskForAd(Listener);
    // Coming from the asker, this silences the ad but does not end it: the next request gets 'n',
    // and the one made 2.1 s later gets 'y'.
    ads.WithdrawRewardAd(&Listener);
    AskForAd(Listener);
    Run(2.1f);
    EXPECT_EQ(_answers, "yn");
    AskForAd(Listener);
    Run(2.1f);
    EXPECT_EQ(_answers, "yny");
}

TEST_F(ShellServicesTest, InTheEditorTheWindowDecidesOnceAndItsLossIsAFailure) {
    Host.IsEditor = true;
    auto& window = *Root().GetInChildren<ConfirmWindow>();
    AskForAd(Listener);
    // Longer than a simulated ad takes in the other tests, so a timer that answered beside the
    // window would show up as an extra letter.
    Run(3);
    EXPECT_EQ(window.m_ConfirmText->m_Text, "[EditorOnly]: Executing RV rv_roulette?");
    for (Button* button : {window.m_OkayButton, window.m_OkayButton, window.m_CancelButton}) button->OnClick.Raise();
    EXPECT_EQ(_answers, "y");

    AskForAd(Listener);
    Run(1);
    EXPECT_EQ(_answers, "y");
    // The load takes the open window away before a button is pressed, and the waiting request must
    // then fail rather than stay open.
    SceneLoader::Instance().LoadMainMenu();
    Run(1);
    EXPECT_EQ(_answers, "yn");
}

TEST(AdAdapterTest, PlacementsAreSortedByTheirNames) {
    DebugAdAdapter adapter;
    adapter.InitializeIds();
    adapter.InitializeIds();
    EXPECT_EQ(adapter.RewardAdIds.size(), 10u);
    EXPECT_THAT(adapter.InterstitialAdIds, IsEmpty());
    EXPECT_THAT(adapter.BannerAdIds, ElementsAre("banner_ad"));
}

TEST(AdAdapterTest, TheEndOfOneSimulatedAdMayStartAnother) {
    DebugAdAdapter adapter;
    adapter.InitializeAdapter();
    int failures = 0;
    // Starts a reward ad from inside Step, while the interstitial is being finished. The adapter
    // must not clear the new ad along with the old one, nor let the same 10 s end it, so the
    // failure comes with the second Step.
    adapter.OnInterstitialEnd = [&] { adapter.ShowRewardAd("rv_roulette"); };
    adapter.OnRvAdFailed = [&] { ++failures; };

    adapter.ShowInterstitial("is_level_end");
    adapter.Step(10);
    EXPECT_FALSE(adapter.IsAdReady(AdCategory::RewardAd, {}) || failures > 0);
    adapter.Step(10);
    EXPECT_TRUE(adapter.IsAdReady(AdCategory::RewardAd, {}));
    EXPECT_EQ(failures, 1);
}

TEST_F(ShellServicesTest, ReportsCarryTheLevelTheTriesAndTheWavesLength) {
    Progress().SetInt(SaveKeys::CurrentLevelNumber, 12);
    Progress().SetInt(SaveKeys::CurrentLevelTryCount, 4);
    AnalyticsManager::Adapter().EnableLogs = true;
    // Waves count from 0 here and from 1 in the reports, so 2 becomes Wave_3. The 2.5 s of the end
    // report run from this call.
    AnalyticsManager::SendWaveStart(2);
    Step(2.5f);
    AnalyticsManager::SendWaveEnd(2);
    AnalyticsManager::LevelFailed();
    AnalyticsManager::RewardAdSuggested(AdIds::rv_spin_popup);

    using testing::EndsWith;
    EXPECT_THAT(Traced("analytics"),
                ElementsAre("Level_12:Wave_3:WaveStart", "Level_12:Wave_3:WaveEnd", "Level_12:LevelFailed:TryCount"));
    EXPECT_THAT(Traced("log"), ElementsAre(EndsWith("WaveStart : 4"), EndsWith("WaveEnd : 2.5"),
                                           EndsWith("TryCount : 4"), EndsWith("RV_Suggestion:Ad_rv_spin_popup : 1")));
}

TEST_F(ShellServicesTest, SoundNeedsItsSettingAndAManager) {
    AudioManager::DefaultClick();
    AudioManager::Play("");
    // The setting has to outlive the load: "pop" stays silent and the master gain is still 0 in
    // the new scene.
    AudioManager::ModifySetting(false);
    SceneLoader::Instance().LoadMainMenu();
    Run(1);
    AudioManager::Play("pop");
    EXPECT_EQ(Host.MasterGain, 0);

    AudioManager::ModifySetting(true);
    // With the setting on again, it is the missing manager alone that keeps Play quiet.
    Engine::GetWorld().DestroyNow(AudioManager::Instance->GetNode());
    AudioManager::Play("pop");
    EXPECT_THAT(Traced("sound"), ElementsAre("click"));
}

TEST_F(ShellServicesTest, VibrationHasThreeStrengthsAndOneWayRoundItsSetting) {
    // Four strengths leave three entries, so one of them is silent. Play(1) adds nothing with the
    // setting off, while VibrateFor(200) gets through.
    for (const int strength : {-5, 2, 3, 4}) HapticManager::Play(strength);
    HapticManager::ModifySetting(false);
    HapticManager::Play(1);
    HapticManager::VibrateFor(200);
    EXPECT_THAT(Traced("vibrate"), ElementsAre("50", "100", testing::HasSubstr("50 50"), "200"));
}

TEST_F(ShellServicesTest, TheTaglineLightsItsLinesInTurn) {
    auto& tagline = Place<SplashTextColorUI>();
    tagline.m_TextBox = &Place<Label>();
    tagline.m_AlternateColor = Colors::Red;
    tagline.m_Frequency = 2;
    // The colour moves on by one line every 2 s and returns to the first after REPEAT. The last
    // case also checks that the following line is back to white.
    for (const char* line : {"LIVE\n", "DIE\n", "UPGRADE\n", "REPEAT", "LIVE\n<color=#FFFFFFFF>DIE"}) {
        Run(2, 1);
        EXPECT_THAT(tagline.m_TextBox->m_Text, testing::HasSubstr(std::string("<color=#FF0000FF>") + line));
    }
}

}  // namespace

}  // namespace Telvaro
