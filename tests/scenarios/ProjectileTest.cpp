/*
 * Launches projectiles straight from the pool, without an attacker's animation, and reads the
 * result from positions and health. Fly rewrites the arrow's data, Shoot sends an arrow with 7
 * damage along a fixed row, and the test then lets game time pass. Units start with 100 health, so
 * 93 means one hit and 86 means two.
 */
#include "game/level/effects/Projectile.h"

#include <gmock/gmock.h>

#include "engine/graphics/SpriteRenderer.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/effects/LeviathanAxe.h"
#include "game/level/effects/ProjectilePool.h"
#include "scenarios/BattleTest.h"

namespace Telvaro {
namespace {

// Shots and targets share this height, so a straight flight keeps it and any difference comes from
// the curve.
constexpr float Row = -1.5f;

class ProjectileTest : public BattleTest {
protected:
    /// Makes arrows fly like this.
    static void Fly(const ProjectileData& flight) { GetCatalogue().Projectiles.m_Data[ProjectileType::Arrow] = flight; }

    // The arrow goes back to its pool after the flight, so the reference speaks for this shot only
    // until another one is taken.
    static Projectile& Shoot(Character& target) {
        Projectile& arrow = *ProjectilePool::GetArrow();
        arrow.Activate({-1, Row, 0}, target, 7, true);
        return arrow;
    }
};

TEST_F(ProjectileTest, ItsDataDecidesWhichWayItsPathBends) {
    const struct {
        // Below 0.05 the path stays straight even if both bends are allowed. With both allowed and
        // enough strength, either side may come up, which is why the result is a set.
        float Strength;
        bool Up, Down;
        std::set<int> Sides;
    } cases[] = {
        {0.049f, true, true, {0}}, {0.05f, true, true, {-1, 1}}, {0.3f, true, false, {1}},
        {0.3f, false, true, {-1}}, {0.3f, false, false, {0}},
    };
    Character& goblin = AddEnemy("goblin", {1, Row});
    // A single shot does no damage outside a fight. Otherwise the 80 shots of 7 damage would kill
    // the goblin long before the last case.
    Combat().IsCombatRunning = false;
    for (const auto& [strength, up, down, expected] : cases) {
        Fly({.Speed = 5, .CurveStrength = strength, .HasUpwardCurve = up, .HasDownwardCurve = down});
        std::set<int> sides;
        // If both sides are equally likely, 16 shots all take the same one about once in 32768
        // runs.
        for (int shot = 0; shot < 16; ++shot) {
            const Node& arrow = Shoot(goblin).GetNode();
            Game.Wait(0.1f);
            // At speed 5 the flight lasts 0.2 seconds, so after 0.1 the arrow is halfway, where a
            // bent path is 0.75 * strength off the row. For 0.3 that is 0.225, and the division
            // gives 1, -1 or 0 after rounding.
            const int side = static_cast<int>(std::lround((arrow.Position().y - Row) / (0.75f * strength)));
            sides.insert(side);
        }
        EXPECT_EQ(sides, expected) << strength << up << down;
    }
}

TEST_F(ProjectileTest, ItHitsAfterAFixedTimeWhereverItsTargetHasGone) {
    Fly({.Speed = 2});
    Character& goblin = AddEnemy("goblin", {1, Row});
    Projectile& arrow = Shoot(goblin);
    // The goblin moves after the launch. The arrow still ends near x = 1, yet the damage reaches
    // the goblin, and the time stays at 1 / speed = 0.5 seconds.
    goblin.GetNode().SetPosition({-0.5f, -2, 0});

    EXPECT_NEAR(TimeUntil([&] { return HealthOf(goblin) == 93; }), 0.5f, Slack);
    EXPECT_NEAR(arrow.GetNode().Position().x, 1, 0.1f);
    EXPECT_FALSE(arrow.GetNode().IsActive());
}

TEST_F(ProjectileTest, ASingleShotIsLostWhenItIsRelaunchedOrItsTargetOrTheFightIsGone) {
    Fly({.Speed = 2});
    Character& first = AddEnemy("goblin", {1, Row});
    Character& second = AddEnemy("goblin", {0, Row});
    Projectile& arrow = Shoot(first);
    Game.Wait(0.4f);
    // The relaunch comes 0.4 seconds into a flight of 0.5, so the first hit is still pending and
    // must be dropped in favour of the new target.
    arrow.Activate({}, second, 7, true);
    Game.Wait(1);
    EXPECT_EQ(HealthOf(second), 93);

    Shoot(first);
    first.GetNode().SetPosition({1.5f, Row, 0});
    Game.Wait(1);
    // Full health here also proves that the relaunched arrow did not hurt its former target.
    EXPECT_EQ(HealthOf(first), 100);

    // A fallen target that its pool has already sent back is another unit to the shot.
    Shoot(second);
    Kill(second);
    second.ActivateAt(std::vector{Vec2{0, Row}});
    Game.Wait(1);
    // Without this check, the full health below could simply mean that the unit was not a valid
    // target yet.
    ASSERT_TRUE(second.CanBeTargeted());
    EXPECT_EQ(HealthOf(second), 100);

    Shoot(second);
    Combat().IsCombatRunning = false;
    Game.Wait(1);
    EXPECT_EQ(HealthOf(second), 100);
}

TEST_F(ProjectileTest, AnAreaShotHurtsAtMostTenOpponentsEvenAfterTheFight) {
    Fly({.Speed = 2, .IsAoe = true, .AoeRadius = 0.3f});
    Character& soldier = AddFriend("footman", {1, Row});
    Character& apart = AddEnemy("goblin", {0, Row});
    std::vector<Character*> crowd;
    for (int i = 0; i < 11; ++i) crowd.push_back(&AddEnemy("goblin", {1, Row}));

    Shoot(*crowd.back());
    // Unlike a single shot, an area shot still does its damage when the fight ends during the
    // flight.
    Combat().IsCombatRunning = false;
    Game.Wait(1);
    // Eleven goblins stand on the same spot and ten are hurt; which one is spared does not matter.
    EXPECT_EQ(std::count_if(crowd.begin(), crowd.end(), [](Character* unit) { return HealthOf(*unit) == 93; }), 10);
    // The footman stands inside the blast but is on the shooter's side, and the other goblin is 1
    // away with a radius of 0.3.
    EXPECT_EQ(HealthOf(soldier) + HealthOf(apart), 200);
}

TEST_F(ProjectileTest, TheAxeHurtsOnBothLegsAndGivesTheWeaponBackOnItsReturn) {
    Character& hero = AddFriend("vorstag", {-1, Row});
    Character& soldier = AddFriend("footman", {-0.3f, Row});
    Character& goblin = AddEnemy("goblin", {0, Row});
    SpriteRenderer& weapon = *hero.CharacterAttack->m_WeaponRenderer;
    LeviathanAxe& axe = *ProjectilePool::GetLeviathanAxe();
    axe.m_Speed = 1;
    // A slight bend keeps the axe near the row, where the units stand in its way.
    axe.m_CurveStrengthRange = {0.05f, 0.1f};

    weapon.SetEnabled(false);
    axe.Activate({-1, Row, 0}, {1, Row, 0}, 7, *hero.CharacterAttack);
    // At speed 1 each leg takes a second, so the weapon is back after 2. The goblin stands on the
    // path and is hit going and returning: 100 - 2 * 7 = 86.
    EXPECT_NEAR(TimeUntil([&] { return weapon.IsEnabled(); }), 2, Slack);
    EXPECT_EQ(HealthOf(goblin), 86);
    EXPECT_EQ(HealthOf(hero) + HealthOf(soldier), 200);
    EXPECT_FALSE(axe.GetNode().IsActive());
}

}  // namespace
}  // namespace Telvaro
