/*
 * Plays whole days and nights and checks when things happen, in what order they are reported, and
 * which saved keys they leave. Most tests cut the level down with StartLevel, play nights with
 * StartNight and WinNight, then measure the wait for the next screen with Await. Saved progress is
 * shared between launches within a test, which lets a second StartLevel show what a first try has
 * stored. Other tests call a manager directly, to reach a case that the buttons would not allow or
 * to skip the nights before it.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/Health.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"
#include "game/level/flow/AmbienceController.h"
#include "game/level/flow/CloudsManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/LevelCompleteUI.h"
#include "game/level/screens/PreBattleUi.h"
#include "game/scenes/level/LevelScene.h"
#include "scenarios/LevelFixture.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;

// Two frames at 60 a second take 0.033 s; the rest is slack for rounding.
constexpr float TwoFrames = 0.04f;

class LevelFlow : public LevelFixture {
protected:
    // Counts from zero like DoorUnlockIndex, so Door(1) is the one that the wave data calls 1. An
    // index past the last door throws.
    static Loadout& Door(int index) { return *Engine::GetWorld().FindAll<Loadout>().at(index); }
};

TEST_F(LevelFlow, TheIntroTakesNineSecondsAndLeadsIntoAnUnannouncedDay) {
    StartLevel();
    const CloudsManager& clouds = Find<CloudsManager>();
    Game.Wait(4);
    EXPECT_TRUE(Sight::Shows("open the chest"));

    // The waits add up: 4 + 4.2 s finds the clouds at their destinations, 0.8 s more sees them
    // switched off at 9 s, and the day's screen follows 0.1 s later.
    Game.Wait(4.2f);
    for (const Node* cloud : clouds.m_CloudsToGoLeft) EXPECT_EQ(cloud->LocalPosition.x, clouds.m_LeftDestX);
    for (const Node* cloud : clouds.m_CloudsToGoRight) EXPECT_EQ(cloud->LocalPosition.x, clouds.m_RightDestX);
    EXPECT_NEAR(Await([&] { return !clouds.GetNode().IsActive(); }), 0.8f, TwoFrames);
    EXPECT_NEAR(Await([&] { return Find<PreBattleUi>().IsShown(); }), 0.1f, TwoFrames);

    Game.Wait(2);
    EXPECT_EQ(Recorded().Count("sound clouds"), 2);
    // Later days are announced as in "DAY 2 / 30", so the ending alone is enough to show that the
    // first was not.
    EXPECT_FALSE(Recorded().Contains("/ 30"));
}

TEST_F(LevelFlow, SkippingTheIntroStartsTheDayAtOnceAndReportsNoStart) {
    Launch("level");
    Game.Step();
    // The flag has to be set while the scene is being built, before the manager acts on it. A
    // scene of its own, under a number used just here, wraps the normal builder to do that.
    Engine::GetScenes().Register(9, [](Node& root) {
        BuildLevelScene(root);
        root.GetInChildren<GameManager>()->m_SkipClouds = true;
    });
    Engine::GetScenes().Load(9);
    Game.Step();
    // Drops what the ordinary launch above has traced, so the empty analytics list below speaks
    // for scene 9 alone.
    Recorded().Clear();

    EXPECT_NEAR(Await([&] { return Find<PreBattleUi>().IsShown(); }), 0.1f, TwoFrames);
    EXPECT_FALSE(Find<CloudsManager>().GetNode().IsActive());
    EXPECT_THAT(Traced("analytics"), ElementsAre());
}

TEST_F(LevelFlow, AWonLevelReportsInOrderAndStoresItsRewardsUnderItsOwnNumber) {
    // Values from earlier tries: winning has to reset the 4 to 0, while the 7 is higher than any
    // wave index that two nights can reach and has to stay.
    Progress().SetInt("curr_lvl_try_count", 4);
    Progress().SetInt("highest_wave_index", 7);
    StartLevel({{.UnlockSpecial = SpecialCharacterType::Vorstag}, {.DoorUnlockIndex = 2}});
    for (int night = 0; night < 2; ++night) {
        StartNight();
        WinNight();
    }
    EXPECT_NEAR(Await([&] { return Find<LevelCompleteUI>().IsShown(); }), 4, TwoFrames);
    EXPECT_EQ(Progress().GetInt("curr_lvl_num"), 2);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Progress().GetInt("curr_lvl_try_count", -1), 0);
    EXPECT_EQ(Progress().GetInt("highest_wave_index"), 7);
    EXPECT_EQ(Progress().GetInt("vorstag_revealed"), 1);
    EXPECT_FALSE(Progress().HasKey("grimholt_revealed"));

    Game.Wait(6);
    // The last wave's door is stored after the level number has already moved on to 2, so its key
    // must still carry the 1 of the level that was won.
    EXPECT_EQ(Progress().GetInt("lvl_1_load_id_2"), 1);
    EXPECT_FALSE(Progress().HasKey("lvl_2_load_id_2"));
    EXPECT_THAT(Traced("analytics"),
                ElementsAre("GameplayStarted", "game started 1", "Level_1:Wave_1:WaveStart", "Level_1:Wave_1:WaveEnd",
                            "Level_1:Wave_2:WaveStart", "Level_1:Wave_2:WaveEnd", "game finished 1"));

    // By now another day's chest is waiting behind the screen.
    EXPECT_THAT(Sight::Targets(), ElementsAre(testing::Field(&Sight::Spot::Name, "Continue")));
    // The button grew in from nothing, and a press that slides off it must not take it back there.
    Play("press Continue; wait 0.3; move 5,5; release; wait 1");
    // Held for the same 0.3 s but released on the button, the press counts and leads to scene 2.
    Play("press Continue; wait 0.3; release; until \"scene 2\" 3");
}

TEST_F(LevelFlow, ALostLevelReportsInOrderAndItsOpenDoorIsOpenOnTheNextTry) {
    // No try count is saved, so this is a first try, and the old 7 gives way to the index reached
    // now: 1, the second night.
    Progress().SetInt("highest_wave_index", 7);
    StartLevel({{.DoorUnlockIndex = 1}, {}, {}});
    StartNight();
    WinNight();
    StartNight();
    CombatManager::Instance->PlayerHp->TakeDamage(1000);
    // The count is 1 while the try runs and becomes 2 by the time the game-over screen is up.
    EXPECT_EQ(Progress().GetInt("curr_lvl_try_count"), 1);
    EXPECT_EQ(Progress().GetInt("highest_wave_index"), 1);

    EXPECT_NEAR(Await([&] { return Find<GameOverUi>().IsShown(); }), 2, TwoFrames);
    EXPECT_EQ(Progress().GetInt("curr_lvl_try_count"), 2);
    // The default of 1 accepts a key that was never written: a defeat must not advance the level.
    EXPECT_EQ(Progress().GetInt("curr_lvl_num", 1), 1);
    EXPECT_THAT(Traced("analytics"),
                ElementsAre("GameplayStarted", "game started 1", "Level_1:Wave_1:WaveStart", "Level_1:Wave_1:WaveEnd",
                            "Level_1:Wave_2:WaveStart", "Level_1:LevelFailed:TryCount"));

    // These default nights unlock no door, so door 1 can be open only because the lost try saved
    // it.
    StartLevel();
    EXPECT_FALSE(Door(1).IsLocked);
    EXPECT_TRUE(Door(2).IsLocked);
}

TEST_F(LevelFlow, AnEscapeThatEmptiesTheBaseAndEndsTheLastWaveIsOnlyADefeat) {
    StartLevel({{.DoorUnlockIndex = 1}});
    // Keeps the first door out of the fight, so that the enemy can get through to the base.
    Door(0).IsLocked = true;
    StartNight();
    Health& base = *CombatManager::Instance->PlayerHp;
    // Leaves one point of health, so the enemy's escape empties the base in the same moment in
    // which it ends the only wave.
    base.TakeDamage(base.CurrentHealth() - 1);
    Await([&] { return !base.IsAlive(); });
    // Longer than the 12.5 s that a wave's end takes to unfold, so a victory or a new day that was
    // wrongly under way would have shown by now.
    Game.Wait(15);

    EXPECT_TRUE(Find<GameOverUi>().IsShown());
    EXPECT_FALSE(Find<LevelCompleteUI>().IsShown());
    EXPECT_FALSE(Find<PreBattleUi>().IsShown());
    EXPECT_FALSE(Recorded().Contains("WaveEnd"));
    EXPECT_TRUE(Door(1).IsLocked);
}

TEST_F(LevelFlow, AWavesEndUnfoldsOnItsTimeline) {
    StartLevel({{.DoorUnlockIndex = 2}, {}});
    StartNight();
    Game.Wait(5);
    WinNight();
    const double end = Time::Now();
    // Counts from the kill and not from the previous step, so small errors do not add up from one
    // line to the next.
    const auto timeUntil = [&](const std::function<bool()>& condition) {
        Await(condition);
        return Time::Now() - end;
    };
    const Label& toast = *Engine::GetWorld().Root().Find("Toast")->GetInChildren<Label>();

    EXPECT_NEAR(timeUntil([&] { return Recorded().Contains("WaveEnd"); }), 4, TwoFrames);
    EXPECT_NEAR(timeUntil([&] { return Find<PreBattleUi>().IsShown(); }), 7.1, 2 * TwoFrames);
    EXPECT_NEAR(timeUntil([&] { return toast.m_Text == "DAY 2 / 30"; }), 7.3, 2 * TwoFrames);
    EXPECT_NEAR(timeUntil([&] { return Progress().HasKey("lvl_1_load_id_2"); }), 9, 2 * TwoFrames);
    // The day's toast has to clear before the door's toast can show, which is why the last line
    // allows it one more second.
    EXPECT_NEAR(timeUntil([&] { return toast.m_Text.empty(); }), 12.5, 2 * TwoFrames);
    Play("until \"Door 3 unlocked!\" 1");
}

TEST_F(LevelFlow, ADoorThatOpensAfterAQuickBattleJoinsTheNight) {
    StartLevel({{.DoorUnlockIndex = 1}, {}});
    StartNight();
    WinNight();
    // StartNight would return only once the fight runs; going step by step lets the door be
    // checked right after the tap.
    OpenChest();
    Play("tap Battle");
    // A door unlocks about 9 s after the wave's end. If it were open already, the comparison below
    // would not cover a door that opens during the night.
    ASSERT_TRUE(Door(1).IsLocked);
    Await([] { return !Door(1).IsLocked; });
    // Door 0 has gone through nightfall, so equal backgrounds mean that the late door took on the
    // night's colour as well.
    EXPECT_EQ(Door(1).m_Cells[0]->m_BgSprite->m_Color, Door(0).m_Cells[0]->m_BgSprite->m_Color);
}

TEST_F(LevelFlow, TheBossWarningWaitsForTheNightsToast) {
    Launch("level");
    // Replaces one wave after the launch and leaves the authored rest, since a single night is
    // played.
    ProgressionManager::Instance->GetCurrentWave().m_WaveCollection[0].Waves[0] = NightOf("troll_king");
    StartNight();
    Play("until \"BOSS INCOMING!\" 6; wait 1");
    EXPECT_NEAR(TimeOf("seen BOSS INCOMING!") - TimeOf("seen NIGHT 1 / 30"), 5.4, 0.3);
}

TEST_F(LevelFlow, OneDayStartsOneNight) {
    StartLevel();
    GetCatalogue().Coins.AddToAccount(50);
    const int coins = GetCatalogue().Coins.CurrencyInAccount();
    OpenChest();
    // Spots are looked up before the first tap, because a button may no longer be found by name
    // once Battle has been pressed.
    const Vec2 battle = *Sight::Locate("Battle");
    const Vec2 reroll = *Sight::Locate("Reroll");
    for (const Vec2& button : {battle, battle, reroll}) Game.Tap(button);
    // Asks for the fight once more past the buttons, so the manager itself has to ignore the
    // repeat.
    GameManager::Instance->GoToCombat();
    Game.Wait(6);

    EXPECT_EQ(Recorded().Count("WaveStart"), 1);
    EXPECT_EQ(Recorded().Count("sound chest_slide"), 1);
    // An unchanged balance shows that the late tap on Reroll was not charged.
    EXPECT_EQ(GetCatalogue().Coins.CurrencyInAccount(), coins);
}

TEST_F(LevelFlow, LevelCompleteAdvancesByOneAndReportsOnce) {
    Progress().SetInt("curr_lvl_try_count", 2);
    Progress().SetInt("highest_wave_index", 3);
    StartLevel();
    // Called without a night being played. The screen then takes 2 s, against 4 s after the kill
    // that wins a level.
    GameManager::Instance->LevelComplete();
    EXPECT_NEAR(Await([&] { return Find<LevelCompleteUI>().IsShown(); }), 2, TwoFrames);
    EXPECT_EQ(Progress().GetInt("curr_lvl_num"), 2);
    EXPECT_EQ(Recorded().Count("game finished"), 1);
    EXPECT_FALSE(Progress().HasKey("highest_wave_index"));
}

TEST_F(LevelFlow, ALevelNumberOutsideTheAuthoredOnesPlaysTheNearest) {
    for (const int level : {500, -3}) {
        Progress().SetInt("curr_lvl_num", level);
        Launch("level");
        auto& levels = GetCatalogue().Levels;
        // Compares addresses, so it must be the catalogue's own entry: 500 gives the last one and
        // -3 the first.
        EXPECT_EQ(&ProgressionManager::Instance->GetCurrentWave(), &levels[level > 0 ? levels.size() - 1 : 0]);
        StartNight();
    }
}

TEST_F(LevelFlow, TheSameSeedGivesTheSameTrace) {
    // Captures the launch time once, so that each run starts from the same clock. Quitting, wiping
    // the progress and clearing the trace remove what the run before has left.
    const auto play = [this, launchTime = Game.Host.LaunchTime](std::uint64_t seed) {
        Game.Quit();
        Game.Host.LaunchTime = launchTime;
        Progress().DeleteAll();
        Recorded().Clear();
        Game.Options.Seed = seed;
        Launch("level");
        StartNight();
        Game.Wait(40);
        std::string lines;
        // The seconds are part of the text, so a run with the same events at other times counts as
        // different.
        for (const auto& line : Recorded().Lines()) lines += fmt::format("{} {}\n", line.Seconds, line.Text());
        return lines;
    };
    const std::string first = play(5);
    EXPECT_NE(play(6), first);
    // Seed 5 runs again after seed 6, so anything that leaks from one run into the next would show
    // up here.
    EXPECT_EQ(play(5), first);
}

TEST_F(LevelFlow, NightFallsAndDayReturnsToTheLookItHad) {
    StartLevel();
    OpenChest();
    AmbienceController& ambience = Find<AmbienceController>();
    const SpriteRenderer& ground = *ambience.m_TintSprites.front();
    const SpriteRenderer& shadow = *ambience.m_ShadowSprites.front();
    const float dayShadow = shadow.m_Color.a;

    ambience.TurnNight(true);
    Game.Wait(1.6f);
    // The repeated call comes once the tint has changed and must do nothing: the night colour is
    // checked without another step, and the sound is counted once below.
    ambience.TurnNight(true);
    EXPECT_EQ(ground.m_Color, ambience.NightTint);
    // A day shadow of 0.4 would be at 0.1 here. The immediate switch at the end of the test gives
    // 0.2 instead.
    EXPECT_FLOAT_EQ(shadow.m_Color.a, dayShadow / 4);
    EXPECT_EQ(ambience.m_CloudRenderers.front()->m_Color.a, 0);
    Game.Wait(4);
    // Sun and moon share one resting place, so the moon is measured against the sun's coordinate.
    EXPECT_FLOAT_EQ(ambience.m_MoonTransform->LocalPosition.x, ambience.m_SunAppearX);
    EXPECT_EQ(ambience.m_SunRenderer->m_Color.a, 0);
    EXPECT_EQ(ambience.m_StarRenderers.front()->m_Color.a, 1);
    EXPECT_GT(ambience.m_MoonGlow->m_Color.a, ambience.m_MoonGlowRange.x);
    EXPECT_EQ(Recorded().Count("sound turn_night"), 1);
    EXPECT_NEAR(TimeOf("sound night_ambience") - TimeOf("sound turn_night"), 1.5, TwoFrames);

    ambience.TurnDay(true);
    Game.Wait(3.1f);
    EXPECT_EQ(ground.m_Color, ambience.DayTint);
    EXPECT_FLOAT_EQ(shadow.m_Color.a, dayShadow);
    EXPECT_FLOAT_EQ(ambience.m_SunTransform->LocalPosition.x, ambience.m_SunAppearX);
    EXPECT_FLOAT_EQ(ambience.m_MoonGlow->m_Color.a, ambience.m_MoonGlowRange.x);
    EXPECT_EQ(ambience.m_StarRenderers.front()->m_Color.a, 0);

    // With false the change is immediate, so the checks follow without a step in between.
    ambience.TurnNight(false);
    EXPECT_EQ(ground.m_Color, ambience.NightTint);
    EXPECT_FLOAT_EQ(shadow.m_Color.a, dayShadow / 2);
    EXPECT_FALSE(ambience.m_CloudRenderers.front()->IsEnabled());
}

}  // namespace
}  // namespace Telvaro
