/*
 * Plays one or a few units at a time through a battle and checks when, where and in what state
 * each turning point comes. Tests first change a unit's shared settings through Kind, then put it
 * in play, by Send along waypoints or by AddFriend and AddEnemy straight into the field. TimeUntil
 * then runs the game until a condition holds and gives the seconds since that call, so successive
 * expectations add up to one timeline. Units come from pools, which is why several tests look at
 * what a finished life leaves behind.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "game/level/battle/CharacterBrain.h"
#include "game/level/battle/CharacterMovement.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"
#include "game/level/effects/DamageTextManager.h"
#include "scenarios/BattleTest.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UnitLife = BattleTest;

TEST_F(UnitLife, ASoldierHaltsAtEachWaypointAndJoinsTheFightWhenHeLandsInHisRow) {
    Kind("footman").MoveSpeed = 1;
    Character& soldier = Send("footman", {{0, 1}, {0, 0.5f}, {-1, 0.5f}});
    soldier.SaveLoadoutIndex(0);
    std::vector<int> reached;
    soldier.CharacterMovement->OnWaypointReached.Subscribe(&Game, [&](int index) { reached.push_back(index); });

    // The start takes 0.2 seconds, and each leg counts as done 0.05 before its full length: 0.45
    // for the leg of 0.5, then 0.95 for the leg of 1. The 0.5 before the second leg is the halt at
    // the waypoint.
    EXPECT_NEAR(TimeUntil([&] { return reached.size() == 2; }), 0.2f + 0.45f, 2 * Slack);
    EXPECT_NEAR(TimeUntil([&] { return reached.size() == 3; }), 0.5f + 0.95f, Slack);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));
    // The last leg led left, so his picture is mirrored.
    EXPECT_LT(soldier.GetNode().LocalScale.x, 0);
    EXPECT_FALSE(soldier.CanBeTargeted());

    const float x = soldier.GetNode().Position().x;
    // The jump into the row takes 0.5 seconds. Only on landing does he join the active list and
    // become a target.
    EXPECT_NEAR(TimeUntil([] { return !Combat().ActivePlayerCharacters.empty(); }), 0.5f, Slack);
    EXPECT_NEAR(soldier.GetNode().Position().y, Combat().m_YBoundary.x, 1e-4f);
    EXPECT_NEAR(soldier.GetNode().Position().x, x - 0.175f, 0.076f);
    EXPECT_TRUE(soldier.CanBeTargeted());
}

TEST_F(UnitLife, LongFramesDoNotCarryASoldierPastHisWaypoint) {
    // A frame of 0.1 seconds at speed 2 covers 0.2, so the leg of 0.5 would end after 2.5 frames.
    // Without a stop at the waypoint the third frame would carry him 0.1 too far.
    Game.Options.Fps = 10;
    Kind("footman").MoveSpeed = 2;
    Field(Send("footman", {{0, 1}, {0, 0.5f}}), {0, -1.5f});
}

TEST_F(UnitLife, ASoldierTouchesNoCellOfAnotherDoorOnHisWayToAnyRow) {
    const std::vector<Loadout*> doors = Engine::GetWorld().FindAll<Loadout>();
    const Vec2 entry = Combat().GetFenceEntryPos();
    const std::vector<GearCell*> cells = Engine::GetWorld().Root().GetAllInChildren<GearCell>();
    // An empty list would let the overlap check pass without testing anything.
    ASSERT_EQ(cells.size(), 12u);
    Kind("footman").MoveSpeed = 0.8f;

    for (Loadout* door : doors) {
        const float x = door->GetNode().Position().x;
        // The row number is not handed on. A door deals out its rows in turn, so four soldiers
        // sent one after another cover them.
        for (int row = 0; row < 4; ++row) {
            Character& soldier = Send("footman", {{x, 1.2f}, {x, 0.35f}, {x, entry.y}, entry});
            soldier.SaveLoadoutIndex(door->GetNode().SiblingIndex());
            // The condition doubles as a check on every frame of the walk; the time it gives is
            // not used. HasFailure ends the walk at the first overlap, so that one mistake is not
            // reported frame after frame.
            TimeUntil([&] {
                for (GearCell* cell : cells) {
                    if (cell->GetNode().GetInParent<Loadout>() == door) continue;
                    EXPECT_FALSE(
                        cell->GetNode().Get<BoxCollider>()->WorldBounds().Overlaps(soldier.m_Collider->WorldBounds()));
                }
                return soldier.CanBeTargeted() || HasFailure();
            });
            Kill(soldier);
        }
    }
}

TEST_F(UnitLife, NothingPendingFromAnEarlierLifeActsOnTheNext) {
    Kind("footman").MoveSpeed = 1;
    struct Case {
        const char* Pending;
        float Age;
        bool WaveEnds = false;
    };
    // Each age falls inside a different stage. The start lasts until 0.2, the second waypoint is
    // reached at 0.35 and its halt lasts until 0.85, the third is reached at 1.0 and the landing
    // follows at 1.5. So 0.1, 0.5 and 1.2 interrupt the start, the halt and the jump, while at 1.6
    // he stands in his row and can cheer.
    for (const Case& test : {Case{"start", 0.1f}, Case{"halt", 0.5f}, Case{"jump", 1.2f}, Case{"cheer", 1.6f, true}}) {
        SCOPED_TRACE(test.Pending);
        Character& soldier = Send("footman", {{0, 1}, {0, 0.8f}, {0, 0.6f}});
        Game.Wait(test.Age);
        if (test.WaveEnds) Combat().OnAllEnemyDied.Raise();
        Combat().RegisterCharacterDiminish(soldier);
        soldier.ResetCharacter();

        // The same object begins its next life here, far from the field, so that a leftover action
        // would show in its place or state.
        soldier.ActivateAt(std::vector<Vec2>{{1, 9}, {1, -9}});
        EXPECT_NEAR(TimeUntil([&] { return soldier.CharacterMovement->IsEnabled(); }), 0.2f, Slack);
        // Halting the new life means that any move in the next 4 seconds must come from the old
        // one. The wait also outlasts a cheer, after which a unit vanishes.
        soldier.CharacterMovement->Halt(true);
        Game.Wait(4);
        EXPECT_TRUE(soldier.IsInPlay());
        EXPECT_NEAR(soldier.GetNode().Position().y, 9, 1e-4f);
        EXPECT_THAT(Combat().ActivePlayerCharacters, IsEmpty());
        soldier.ResetCharacter();
    }
}

TEST_F(UnitLife, AnEscapeCostsTheBaseOneAndASoldierWhoLeavesCostsNothing) {
    Kind("goblin").MoveSpeed = Kind("footman").MoveSpeed = 1;
    const int base = Combat().PlayerHp->CurrentHealth();

    Character& soldier = AddFriend("footman", {1, -1.5f});
    // He walks right from x = 1 at speed 1, so he leaves at about 1.75.
    EXPECT_NEAR(TimeUntil([&] { return !soldier.IsInPlay(); }), 0.75f, Slack);
    EXPECT_THAT(Combat().ActivePlayerCharacters, IsEmpty());
    EXPECT_EQ(Combat().PlayerHp->CurrentHealth(), base);

    Character& goblin = AddEnemy("goblin", {-1, -1.5f});
    // The goblin walks left from -1: at about -1.25 it stops being a target, and at about -1.75 it
    // is gone.
    EXPECT_NEAR(TimeUntil([&] { return !goblin.CanBeTargeted(); }), 0.25f, Slack);
    EXPECT_NEAR(TimeUntil([&] { return !goblin.IsInPlay(); }), 0.5f, Slack);
    EXPECT_EQ(Combat().PlayerHp->CurrentHealth(), base - 1);
    // An escape counts towards the wave like a death, although the goblin's health is untouched.
    EXPECT_EQ(Combat().TotalEnemyDeathInWave, 1);
    EXPECT_EQ(HealthOf(goblin), DummyHealth);
}

// The order of adding matters, because the search goes through the list in that order and stops at
// the first unit that cannot be targeted. Here that is the goblin at x = 1.3, so the nearest one,
// added after it, is not seen. Of the three before it, two are equally near at about 1.52, and the
// earlier wins.
TEST_F(UnitLife, TheSearchTakesTheNearestBeforeTheFirstUntargetableUnit) {
    Character& soldier = AddFriend("footman", {-1, -1.5f});
    Character& far = AddEnemy("goblin", {1, -1.5f});
    Character& first = AddEnemy("goblin", {0.5f, -1.25f});
    AddEnemy("goblin", {0.5f, -1.75f});
    Character& outside = AddEnemy("goblin", {1.3f, -1.5f});
    Character& nearest = AddEnemy("goblin", {0, -1.5f});
    Game.Wait(1.1f);
    EXPECT_EQ(soldier.CharacterBrain->Target, &first);
    EXPECT_EQ(nearest.CharacterBrain->Target, &soldier);
    EXPECT_EQ(far.CharacterBrain->Target, nullptr) << "an enemy only sees 1.15 far";

    // At 1.25 the goblin can be targeted again, so the search gets past it and finds the one at
    // distance 1.
    outside.GetNode().SetPosition({1.25f, -1.5f, 0});
    Game.Wait(1.1f);
    EXPECT_EQ(soldier.CharacterBrain->Target, &nearest);
}

TEST_F(UnitLife, AHitShowsWhatItTookAndOnlyASurvivorFlashes) {
    Character& goblin = AddEnemy("goblin", {0, -1.5f});
    const SpriteRenderer& body = *goblin.GetNode().Find("body")->Get<SpriteRenderer>();
    Game.Step();
    const auto numbers = [] {
        std::vector<std::string> shown;
        for (Label* label : DamageTextManager::Instance->m_TextPool) {
            // Reading a label also empties it, so each call gives only the numbers shown since the
            // last.
            if (!label->m_Text.empty()) shown.push_back(std::exchange(label->m_Text, ""));
        }
        return shown;
    };
    // Clears whatever the labels held before the first hit.
    numbers();

    struct Case {
        const char* Change;
        int Amount;
        std::vector<std::string> Shown;
        bool Flashes;
    };
    // The cases build on each other: 100 health less 30 is 70, healing 10 makes 80, and the blow
    // of 500 shows only the 80 that were left. A negative amount stands for healing.
    for (const Case& test :
         {Case{"hit", 30, {"30"}, true}, Case{"heal", -10, {}, false}, Case{"killing blow", 500, {"80"}, false}}) {
        SCOPED_TRACE(test.Change);
        if (test.Amount > 0) {
            goblin.CharacterHealth->TakeDamage(test.Amount);
        } else {
            goblin.CharacterHealth->Heal(-test.Amount);
        }
        Game.Step();
        EXPECT_EQ(numbers(), test.Shown);
        EXPECT_EQ(body.m_Properties[Engine::FloatProperty("_FlashAmount")] > 0, test.Flashes);
        // Lets the flash die down, so that the next case does not see it.
        Game.Wait(0.5f);
    }
}

TEST_F(UnitLife, ADeadBossGreysFadesAndIsPutAwayAfterTwoSeconds) {
    Character& boss = AddEnemy("troll_king", {0, -1.5f});
    const SpriteRenderer& body = *boss.GetNode().Find("body")->Get<SpriteRenderer>();
    Game.Step();
    Kill(boss);

    Game.Wait(0.9f);
    EXPECT_EQ(body.m_Color, Colors::Grey);
    Game.Wait(1);
    // At 1.9 seconds the body has already faded out, a little before the boss leaves play at 2.
    EXPECT_EQ(body.m_Color.a, 0);
    EXPECT_NEAR(TimeUntil([&] { return !boss.IsInPlay(); }), 0.1f, Slack);
    // The colour is restored when the boss is put away, or its next life would start invisible.
    EXPECT_EQ(body.m_Color, Colors::White);
}

TEST_F(UnitLife, SoldiersAndHeroesCheerAndVanishWhenTheWaveIsOver) {
    Character& hero = AddFriend("vorstag", {-1, -1.5f});
    Character& walker = Send("footman", {{0, 1}, {0, 0}});
    Character& goblin = AddEnemy("goblin", {1, -1.5f});
    Character& unlisted = AddEnemy("goblin", {1, -1.5f});
    Game.Step();
    Character& latecomer = Send("footman", {{0, 1}, {0, 0}});
    // With a count of 1, the death of the listed goblin ends the wave although another still
    // stands.
    EnemyController::Instance->CurrentWaveEnemyCount = 1;
    Kill(goblin);
    EXPECT_FALSE(goblin.GetNode().IsActive());

    Game.Wait(1.45f);
    EXPECT_TRUE(hero.IsInPlay() && walker.IsInPlay());
    EXPECT_FALSE(walker.CharacterMovement->IsEnabled());
    // This makes 3.05 seconds since the kill, by when the cheer is over even for the soldier sent
    // just before it.
    Game.Wait(1.6f);
    EXPECT_FALSE(hero.IsInPlay() || walker.IsInPlay() || latecomer.IsInPlay());
    EXPECT_TRUE(unlisted.IsInPlay());
}

TEST_F(UnitLife, APoisonBlastHurtsOnlyTheOtherSideWithinItsRadius) {
    CharacterConfigData& kind = Kind("spore");
    kind.DeathImpactType = DeathImpactType::PoisonBlast;
    kind.DeathImpactDamage = 7;
    kind.DeathImpactRadius = 0.4f;
    Character& near = AddFriend("footman", {-0.3f, -1.5f});
    Character& far = AddFriend("footman", {-0.7f, -1.5f});
    Character& ally = AddEnemy("goblin", {0.1f, -1.5f});
    Character& spore = AddEnemy("spore", {0, -1.5f});
    Game.Step();

    Kill(spore);
    // The blast takes 7 from the footman 0.3 away. The other is 0.7 away, beyond the radius of
    // 0.4, and the goblin at 0.1 is on the spore's own side.
    EXPECT_THAT((std::array{HealthOf(near), HealthOf(far), HealthOf(ally)}), ElementsAre(93, 100, 100));
}

}  // namespace
}  // namespace Telvaro
