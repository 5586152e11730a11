/*
 * Covers the player's damage, criticals, catch radius, invincibility, movement and shooting,
 * together with the follower, range ring, enemy and health text around it. PlayerMono is mostly
 * reached through static calls that act on the current player, so NewPlayer must run before them.
 * The stats belong to the fixture and the player holds pointers to them, so a changed BaseValue
 * counts from the next call on.
 */
#include <gmock/gmock.h>

#include <climits>

#include "../GameTest.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/RingRenderer.h"
#include "game/foundation/GameData.h"
#include "game/prototype/AttackRangeVisual.h"
#include "game/prototype/Enemy.h"
#include "game/prototype/EnemyHealthText.h"
#include "game/prototype/FollowPlayer.h"
#include "game/prototype/PlayerAttack.h"
#include "game/prototype/PlayerInvincibility.h"
#include "game/prototype/PlayerMono.h"
#include "game/prototype/PlayerMover.h"
#include "game/prototype/SimpleShoot.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

namespace {

using testing::ElementsAre;

/// Every stat stands at 1 until a test says otherwise.
class PrototypePlayerTest : public GameTest {
protected:
    PlayerMono& NewPlayer(float health = 1000) {
        _health.BaseValue = health;
        auto& player = Place<PlayerMono>();
        player.m_MaxHealth = &_health;
        player.m_Armor = &_armor;
        player.m_Damage = &_damage;
        player.m_CritChance = &_critChance;
        player.m_CritMultiplier = &_critMultiplier;
        player.m_Range = &_range;
        player.m_Invincibility = &player.GetNode().Add<PlayerInvincibility>();
        // A step of no length lets the components start without time passing. The stats have to be
        // wired before it.
        Step(0);
        return player;
    }

    StatData _health, _armor, _damage, _critChance, _critMultiplier, _range;
};

TEST_F(PrototypePlayerTest, ArmourCutsEachHitButNeverToNothing) {
    // Armour is a share of the damage. It is capped at 0.95, so 2 against 100 still costs 5, and a
    // negative share adds damage. Fractions are cut, 9.9 to 9, but a hit costs at least 1, and a
    // huge one stops at zero health.
    const struct {
        float Armor;
        int Damage, Loss;
    } cases[] = {{0, 10, 10}, {0.5f, 10, 5},   {0.5f, 1, 1}, {0.01f, 10, 9},
                 {2, 100, 5}, {-0.5f, 10, 15}, {0, -7, 1},   {-9, INT_MAX, 1000}};
    for (const auto& [armor, damage, loss] : cases) {
        const PlayerMono& player = NewPlayer();
        _armor.BaseValue = armor;
        PlayerMono::DamagePlayer(damage);
        EXPECT_EQ(player.GetHealth(), 1000 - loss) << armor << " against " << damage;
    }
}

TEST_F(PrototypePlayerTest, CriticalHitsComeByAPercentageOfNinetyNine) {
    NewPlayer();
    _damage.BaseValue = 2.2f;
    // The plain hit of 2.2 rounds up to 3 and the critical 3.3 to 4. With a chance of 34 the mean
    // is 3 + 33/99, about 3.33, and a chance of 1 gives no criticals. A multiplier below 1 does
    // not weaken the hit.
    const struct {
        float Chance, Multiplier;
        double Mean, Tolerance;
    } cases[] = {{1, 1.5f, 3, 0}, {99.5f, 1.5f, 4, 0}, {100, 0.5f, 3, 0}, {34, 1.5f, 3.33, 0.04}};
    for (const auto& [chance, multiplier, mean, tolerance] : cases) {
        _critChance.BaseValue = chance;
        _critMultiplier.BaseValue = multiplier;
        int total = 0;
        for (int hit = 0; hit < 2000; ++hit) total += PlayerMono::GetDamage();
        EXPECT_NEAR(total / 2000.0, mean, tolerance) << chance;
    }
}

TEST_F(PrototypePlayerTest, AWiderCatchRadiusLastsASecond) {
    NewPlayer();
    const struct {
        // The base radius is 250. The second row starts while the first boost still holds, yet it
        // ends at 250 and not at 750. A factor of 0 does not wear off.
        int Multiplier;
        float Wait, Radius;
    } cases[] = {{3, 1, 750}, {3, 1.01f, 250}, {0, 5, 0}};
    for (const auto& [multiplier, wait, radius] : cases) {
        PlayerMono::MultiplyCatchRadius(multiplier);
        Step(wait);
        EXPECT_EQ(PlayerMono::GetCollectibleCatchRadius(), radius);
    }
}

TEST_F(PrototypePlayerTest, InvincibilityRunsOutAndDeathIsFinal) {
    _armor.BaseValue = 0;
    PlayerMono& player = NewPlayer(3);
    std::vector<int> heard;
    player.OnHealthValueUpdate.Subscribe(&Listener, [&](int, int health) { heard.push_back(health); });
    player.OnPlayerDied.Subscribe(&Listener, [&] { heard.push_back(-1); });

    player.m_Invincibility->MakeInvincible(1);
    for (const bool forced : {true, true, true, false, false, false}) {
        player.m_Invincibility->m_ForceInvincibility = forced;
        PlayerMono::DamagePlayer(1);
        Step(0.6f);
    }
    // The first blow takes the remaining 2 down to 0 and reports the death. The second adds
    // nothing to the list.
    PlayerMono::DamagePlayer(5);
    PlayerMono::DamagePlayer(5);
    EXPECT_THAT(heard, ElementsAre(3, 2, 0, -1));
    EXPECT_TRUE(PlayerMono::IsPlayerDead());
}

TEST_F(PrototypePlayerTest, WithoutAPlayerTheAnswersAreNeutral) {
    Engine::GetWorld().DestroyNow(NewPlayer(0).GetNode());
    PlayerMono::DamagePlayer(1);
    PlayerMono::Shoot();
    PlayerMono::MultiplyCatchRadius(2);
    PlayerMono::ToggleRapidFire(true);
    // The powerup type changes even though there is no player to use it.
    EXPECT_EQ(PlayerMono::CurrentPowerupType, PowerupTypes::S_RapidFire);
    EXPECT_FALSE(PlayerMono::IsPlayerDead());
    EXPECT_EQ(PlayerMono::GetDamage(), 0);
    EXPECT_EQ(PlayerMono::GetCollectibleCatchRadius(), 0);
}

TEST_F(PrototypePlayerTest, ThePlayerSlidesAfterTheTouchAndIsFollowed) {
    NewPlayer().GetNode().Add<PlayerMover>();
    auto& follower = Place<FollowPlayer>();
    follower.m_Offset = {1, 5, 0};
    // A touch of 0.4 is too small to move the player, and 5000 stops at the limit of 7. The
    // follower takes only x from its target and offset, closing 0.625 of the gap per step. It
    // reads the player's new position, so the player has to move first.
    for (const auto& [touch, x] : {std::pair{675.f, 3.0625f}, {0.4f, 3.0625f}, {5000.f, 7.f}}) {
        GameData::TouchInput = {touch, 0};
        const float before = follower.GetNode().Position().x;
        Step(0.125f);
        EXPECT_EQ(PlayerMono::GetPosition(), Vec3(x, 0, 0));
        EXPECT_EQ(follower.GetNode().Position(), Vec3(Engine::Lerp(before, x + 1, 0.625f), 0, 0));
    }
}

TEST_F(PrototypePlayerTest, ShotsDropTheTimeLeftOverAndStopWhilePaused) {
    Place<AudioManager>();
    NewPlayer().m_ShootSound = "shoot";
    StatData fireRate;
    fireRate.BaseValue = 2;
    Build([&](Node&) -> StatData& { return *(Place<PlayerAttack>().m_FireRate = &fireRate); });
    // Two shots a second need 0.5 s, which frames of 0.3 s pass at 0.6, 1.2 and 1.8. Each shot
    // drops the spare 0.1 s; carrying it over would give four shots in 2.1 s.
    for (int frame = 0; frame < 7; ++frame) Step(0.3f);
    GameData::IsPaused = true;
    Run(2);
    EXPECT_EQ(Traced("sound").size(), 3u);
}

TEST_F(PrototypePlayerTest, TheRingGrowsWithTheRangeAndHidesForSomeAbilities) {
    constexpr Engine::FloatProperty Scale{"_Scale"};
    constexpr Engine::FloatProperty Repeat{"_Repeat"};
    PlayerMono& player = NewPlayer();
    _range.BaseValue = 2.7f;
    auto& ring = Place<Engine::RingRenderer>();
    auto& visual = Place<AttackRangeVisual>();
    visual.m_AttackRange = &_range;
    visual.m_AttackRangeVisual = &ring;
    Step(1);
    // The scale aims at a tenth of the range and has covered three quarters of the way after one
    // second.
    EXPECT_FLOAT_EQ(ring.m_Properties[Scale], 0.27f * 0.75f);
    EXPECT_EQ(ring.m_Properties[Repeat], 4);

    _range.TemporaryAddToStat(0.4f);
    Step(2);
    EXPECT_FLOAT_EQ(ring.m_Properties[Scale], 0.31f);
    EXPECT_EQ(ring.m_Properties[Repeat], 6);

    player.OnAbilityInvoke.Raise(PowerupTypes::S_Pacman);
    EXPECT_FALSE(ring.IsEnabled());
    PlayerMono::ActivateShooting();
    EXPECT_TRUE(ring.IsEnabled());
}

TEST_F(PrototypePlayerTest, AnEnemyStopsAtTheOriginUnderFireEveryTwoSeconds) {
    auto& enemy = Place<Enemy>();
    enemy.GetNode().SetPosition({3, 4, 0});
    auto& shooter = Place<SimpleShoot>();
    shooter.m_EnemyTarget = &enemy;
    shooter.m_Bullet = &Root().AddChild("Bullet");
    std::vector<double> arrivals;
    shooter.OnBulletArrived.Subscribe(&Listener, [&] { arrivals.push_back(Time::Now()); });

    // The enemy starts 5 away and covers one unit a second, so 0.5 is left. The next second would
    // overshoot, and it must stop exactly at the origin.
    Run(4.5f, 2);
    EXPECT_NEAR(glm::length(enemy.GetNode().Position()), 0.5f, 1e-5);
    Run(1, 2);
    EXPECT_EQ(enemy.GetNode().Position(), Vec3(0));
    EXPECT_THAT(arrivals, ElementsAre(0.5, 2.5, 4.5));
}

TEST_F(PrototypePlayerTest, AnEnemysHealthCountsToEachNewValue) {
    auto& health = Place<EnemyHealthText>();
    const std::string& text = (health.Text = &Place<Label>())->m_Text;
    health.Initialize(1200);
    EXPECT_EQ(text, "1,200");
    Progress().SetInt("curr_lvl_num", 5);
    health.Initialize(100);
    EXPECT_EQ(text, "?");

    const struct {
        int From, To;
        std::vector<std::string> Shown;
    } counts[] = {
        {100, 40, {"76", "48", "40"}}, {40, 1000, {"424", "884", "1k"}}, {-3000, 10, {"-1,796", "-352", "10"}}};
    // Each step moves from the number on show. From 100 to 40, the first takes 40% of 60 and shows
    // 76. The second takes 80% of the remaining 36, cut to 28, and shows 48. The "?" of this level
    // gives way once the count starts.
    for (const auto& [from, to, shown] : counts) {
        health.Initialize(from);
        health.SyncHealthText(to);
        for (const std::string& each : shown) {
            Step(0.1f);
            EXPECT_EQ(text, each) << from << " to " << to;
        }
    }
    health.SyncHealthText(0);
    Step();
    EXPECT_EQ(text, "");
}

}  // namespace

}  // namespace Telvaro
