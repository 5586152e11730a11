/*
 * Runs whole waves and checks when enemies appear, how a wave is won or lost, and how units are
 * drawn from their pools. StartWave takes entries that each run on their own clock from the start
 * of the wave. The fixture counts wins and combat ends through Combat's events, so a test can tell
 * an event raised once from one raised twice. The last tests cover the rows of the doors and the
 * heroes who are called in.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/level/battle/CharacterSpawner.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/flow/ProgressionManager.h"
#include "scenarios/BattleTest.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Wins and Ends count over the whole test and are not reset between waves, so a repeated event
// shows as a 2.
class Wave : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Combat().OnAllEnemyDied.Subscribe(&Game, [this] { ++Wins; });
        Combat().OnCombatEnd.Subscribe(&Game, [this] { ++Ends; });
    }

    // Both ends of the count and gap ranges are the same, which leaves nothing to chance. Three
    // units with first 1 and gap 2 come at 1, 3 and 5 seconds.
    static WaveEnemy Entry(std::string_view kind, int count, float first = 0, float gap = 0) {
        return {&Kind(kind), first, {count, count}, {gap, gap}};
    }
    static std::vector<Character*>& Enemies() { return Combat().ActiveEnemyCharacters; }
    // Puts the enemy beyond the left end of the field, where the next frame counts it as escaped.
    static void LetEscape(Character& enemy) { enemy.GetNode().SetPosition({-2, -1.5f, 0}); }

    int Wins = 0;
    int Ends = 0;
};

TEST_F(Wave, EntriesRunSideBySideAndTakeTheTwoBandsInTurn) {
    const Vec2 area = EnemyController::Instance->m_SpawnAreaY;
    const float middle = (area.x + area.y) / 2;
    // Goblins come at 1, 3 and 5 seconds, the troll at 4 and rats at 9 and 14, which gives the
    // gaps of 1, 2, 1 and 1 below. The entry with a count of 0 adds nothing to the total of 6.
    StartWave({Entry("goblin", 3, 1, 2), Entry("troll_king", 1, 4), Entry("rat", 0), Entry("rat", 2, 9, 5)});
    EXPECT_EQ(EnemyController::Instance->CurrentWaveEnemyCount, 6);

    std::vector<float> heights;
    const auto spawned = [&] { heights.push_back(Enemies().back()->GetNode().Position().y - middle); };
    for (const float gap : {1.f, 2.f, 1.f, 1.f}) {
        EXPECT_NEAR(TimeUntil([&] { return Enemies().size() > heights.size(); }), gap, Slack);
        spawned();
    }
    // A boss sent in by hand takes its turn of the bands too.
    EnemyController::Instance->SpawnBoss();
    spawned();
    EXPECT_EQ(EnemyController::Instance->CurrentWaveEnemyCount, 7);
    EXPECT_NEAR(TimeUntil([&] { return Enemies().size() > heights.size(); }), 4, Slack);
    spawned();
    using testing::Ge, testing::Le;
    // Ordinary enemies alternate between the lower and the upper band. A boss stands in the middle
    // but still uses up a turn, so the goblin after the troll is in the upper band again.
    EXPECT_THAT(heights, ElementsAre(Le(-0.05f), Ge(0.05f), 0, Ge(0.05f), 0, Ge(0.05f)));

    EnemyController::Instance->StopSpawningEnemies();
    // The wait runs past 14 seconds, when the second rat would have come.
    Game.Wait(6);
    EXPECT_EQ(Enemies().size(), 6u);

    StartWave({Entry("goblin", 1, 20)});
    // This wave has no boss entry, so the call adds neither an enemy nor to the count.
    EnemyController::Instance->SpawnBoss();
    EXPECT_EQ(EnemyController::Instance->CurrentWaveEnemyCount, 1);
    EXPECT_EQ(Enemies().size(), 6u);
}

TEST_F(Wave, ItEndsWithItsLastDeathOrEscapeAndCountsEachOnce) {
    std::vector<bool> diminished;
    Combat().OnCharacterDiminish.Subscribe(&Game, [&](bool friendly) { diminished.push_back(friendly); });
    Kill(AddFriend("footman", {0, -1.5f}));
    StartWave({Entry("goblin", 2)});
    Game.Wait(0.1f);

    Character& first = *Enemies().front();
    Kill(first);
    // The goblin is already counted. A second count would end the wave while the other goblin
    // lives.
    Combat().RegisterCharacterDiminish(first);
    EXPECT_EQ(Wins, 0);
    LetEscape(*Enemies().front());
    Game.Step();
    EXPECT_EQ(Wins, 1);
    EXPECT_FALSE(Combat().IsCombatRunning);
    EXPECT_THAT(diminished, ElementsAre(true, false, false));
    EXPECT_NEAR(TimeUntil([&] { return Ends == 1; }), 4, Slack);
}

TEST_F(Wave, TheFirstBossToFallEndsItOnceAndTakesEveryEnemyAlong) {
    StartWave({Entry("troll_king", 2), Entry("lich_risen", 1), Entry("goblin", 2, 0, 1)});
    Game.Wait(0.1f);
    // A copy, because the active list changes as enemies fall.
    const std::vector<Character*> enemies = Enemies();
    ASSERT_EQ(std::set(enemies.begin(), enemies.end()).size(), 4u);

    Kill(*enemies.front());
    EXPECT_NEAR(TimeUntil([&] { return HealthOf(*enemies.back()) == 0; }), 0.5f, Slack);
    // Six seconds cover both the goblin due at 1 second and the end of combat about 4 seconds
    // after the win, so a late spawn or a second win would show.
    Game.Wait(6);
    for (const Character* enemy : enemies) EXPECT_FALSE(enemy->IsInPlay());
    EXPECT_EQ(Wins, 1);
    EXPECT_EQ(Ends, 1);

    Combat().StartCombat();
    StartWave({Entry("troll_king", 1)});
    Game.Wait(0.1f);
    // The troll that fell first is handed out again, so its death has given it back to the pool.
    EXPECT_THAT(Enemies(), ElementsAre(enemies.front()));
}

TEST_F(Wave, ItNeverEndsOnceTheBaseHasFallen) {
    StartWave({Entry("goblin", 1)});
    Character& boss = AddEnemy("troll_king", {1, -1.5f});
    Game.Wait(0.1f);
    // One escape costs one health point, so the next one brings the base down.
    Combat().PlayerHp->Init(1);

    LetEscape(*Enemies().back());
    Game.Step();
    EXPECT_FALSE(Combat().IsCombatRunning);
    Kill(boss);
    Game.Wait(6);
    EXPECT_EQ(Wins + Ends, 0);
}

TEST_F(Wave, RingsHandOutUnitsInTurnAndALivingEnemyIsNeverReused) {
    // The goblin ring holds as many as the largest entry of the current wave may ask for, but at
    // least 5.
    int size = 5;
    for (const WaveEnemy* entry : ProgressionManager::Instance->GetCurrentWave().GetFullEnemySet())
        size = std::max(size, entry->MinMaxCount.Max);
    for (const auto& [kind, length] : {std::pair{"footman", 10}, std::pair{"goblin", size}}) {
        std::set<Character*> ring;
        // None of these units is put in play, so three rounds give the same ones again and the set
        // stays at the ring's length.
        for (int i = 0; i < 3 * length; ++i) ring.insert(CharacterSpawner::GetCharacter(&Kind(kind)));
        EXPECT_EQ(std::ssize(ring), length);
    }

    // Two more than the ring holds, all alive at once: each must still be a unit of its own.
    StartWave({Entry("goblin", size + 2)});
    Game.Wait(0.1f);
    EXPECT_EQ(std::ssize(std::set(Enemies().begin(), Enemies().end())), size + 2);
    const int id = Enemies().back()->GetNode().Id();
    EXPECT_EQ(CharacterSpawner::GetCharacterById(id, false), Enemies().back());
    EXPECT_EQ(CharacterSpawner::GetCharacterById(id, true), nullptr);

    const CharacterConfigData stranger{.Name = "stranger"};
    EXPECT_EQ(CharacterSpawner::GetCharacter(&stranger), nullptr);
    // Taking the error line also keeps the fixture from failing the test over it.
    EXPECT_THAT(TakeErrors(), ElementsAre("No character available under this type: stranger"));
}

TEST_F(Wave, EachDoorCyclesThroughItsOwnRows) {
    Combat().m_YBoundary = {0, -0.5f};
    std::vector<float> rows;
    // Rows lie 0.25 apart, so each door has three between 0 and -0.5. Door 1 starts at 0 on its
    // first turn, whatever door 0 has used.
    for (const int door : {0, 0, 1, 0, 0, 1}) rows.push_back(Combat().GetCombatPositionY(door));
    EXPECT_THAT(rows, ElementsAre(0, -0.25f, 0, -0.5f, 0, -0.25f));
}

TEST_F(Wave, ACalledHeroArrivesOnlyIfTheFightStillRuns) {
    Combat().SpawnGrimholt();
    EXPECT_NEAR(TimeUntil([] { return !Combat().ActivePlayerCharacters.empty(); }), 2 + 1.5f, Slack);
    EXPECT_EQ(CharacterSpawner::GetGrimholt()->GetNode().Position(), Vec3(-1, -1.75f, 0));

    Combat().SpawnVorstag();
    // The base falls at 1.9 seconds, just before the 2 seconds after which the hero would set out.
    Game.Wait(1.9f);
    Combat().PlayerHp->TakeDamage(1000);
    Game.Wait(1);
    EXPECT_FALSE(CharacterSpawner::GetVorstag()->IsInPlay());
}

TEST_F(Wave, AHeroWithoutATemplateNeverComes) {
    Engine::GetWorld().Build([] { Engine::GetWorld().SceneRoot().AddChild("Bare").Add<CharacterSpawner>(); });
    Combat().SpawnVorstag();
    Game.Wait(4);
    EXPECT_THAT(Combat().ActivePlayerCharacters, IsEmpty());
}

}  // namespace
}  // namespace Telvaro
