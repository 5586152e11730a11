/*
 * Sets off combat effects directly and measures what they do to units, coins and labels. Units
 * stand along one horizontal line, so their x values alone decide who is within reach. Damage is
 * read as health left, mostly out of 100, and times are compared within Slack. Several tests
 * shrink a pool or use an item twice, since pooled items must not carry state from one use into
 * the next.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/effects/AoePerformer.h"
#include "game/level/effects/AreaDamage.h"
#include "game/level/effects/CoinCollector.h"
#include "game/level/effects/DamageTextManager.h"
#include "game/level/effects/Fire.h"
#include "game/level/effects/FxManager.h"
#include "game/level/effects/ProjectilePool.h"
#include "scenarios/BattleTest.h"

namespace Telvaro {
namespace {

// The y at which units and effects are placed, so that distances between them are differences in
// x.
constexpr float Row = -1.5f;

class EffectsTest : public BattleTest {
protected:
    /// As a fallen enemy does.
    static void Ignite(Fire& fire, float x) { fire.Activate({x, Row, 0}, UnitLayers::OpponentsOf(false), false); }
};

// The blow of 7 kills the spore, whose blast then takes 20 from each footman, while the blow is
// still being dealt. The goblin must lose 7 once (100 to 93) and the footmen 20 once (100 to 80).
// If the blast's targets replaced those of the blow, the goblin could be missed or the footmen hit
// by both.
TEST_F(EffectsTest, ABlastSetOffByAnAreaBlowDoesNotChangeWhoThatBlowHits) {
    CharacterConfigData& spore = Kind("spore");
    spore.MaxHealth = 1;
    spore.DeathImpactType = DeathImpactType::PoisonBlast;
    spore.DeathImpactDamage = 20;
    spore.DeathImpactRadius = 0.5f;
    const Character* soldiers[] = {&AddFriend("footman", {0, Row}), &AddFriend("footman", {0, Row})};
    AddEnemy("spore", {0.1f, Row});
    Character& goblin = AddEnemy("goblin", {0.2f, Row});
    Game.Step();

    DealAreaDamage({0, Row}, 0.5f, UnitLayers::OpponentsOf(true), 7, true);
    EXPECT_EQ(HealthOf(goblin), 93);
    for (const Character* soldier : soldiers) EXPECT_EQ(HealthOf(*soldier), 80);
}

// A goblin stands at the very centre of the query, so a count of 0 can only come from the absent
// service.
TEST_F(EffectsTest, AnAreaQueryWithoutItsServiceFindsNothingAndSaysSo) {
    AddEnemy("goblin", {0, Row});
    Engine::GetWorld().Destroy(Find<AoePerformer>());
    Game.Step();
    EXPECT_EQ(AoePerformer::PerformAoe({0, Row}, 1, UnitLayers::OpponentsOf(true)).HitCount, 0);
    EXPECT_THAT(Traced("log"), testing::Contains("Aoe performer not initialized"));
}

// The near footman is 0.9 from the fire and the far one 1.3, so the reach lies between the two.
// The goblin stands in the flames but belongs to the fire's own side. Five ticks of 10, the first
// after one second, bring the near footman from 100 to 50.
TEST_F(EffectsTest, FireTicksFiveTimesOnTheOtherSideAndOnlyDuringTheFight) {
    Character& near = AddFriend("footman", {0.4f, Row});
    Character& far = AddFriend("footman", {0.8f, Row});
    Character& goblin = AddEnemy("goblin", {-0.5f, Row});
    Fire& fire = *ProjectilePool::GetFire();

    Ignite(fire, -0.5f);
    EXPECT_NEAR(TimeUntil([&] { return HealthOf(near) < 100; }), 1, Slack);
    Game.Wait(8);
    EXPECT_EQ(HealthOf(near), 50);
    EXPECT_EQ(HealthOf(far) + HealthOf(goblin), 200);

    Ignite(fire, -0.5f);
    // With the fight over, the patch still burns for its full 5 s but deals nothing, so health
    // stays at 50.
    Combat().IsCombatRunning = false;
    EXPECT_NEAR(TimeUntil([&] { return !fire.m_Particle->IsPlaying(); }), 5, Slack);
    EXPECT_EQ(HealthOf(near), 50);
}

// After 2.5 s the first footman has taken two ticks (100 to 80) and three are left over. Lighting
// the same patch elsewhere must drop those three and start five new ones, so the second footman
// ends at exactly 50.
TEST_F(EffectsTest, AReusedPatchDealsNoneOfItsLeftOverTicks) {
    Character& first = AddFriend("footman", {-1, Row});
    Character& second = AddFriend("footman", {1, Row});
    Fire& fire = *ProjectilePool::GetFire();
    Ignite(fire, -1);
    Game.Wait(2.5f);
    Ignite(fire, 1);
    Game.Wait(4);
    // This is 6.5 s after the first lighting but only 4 s after the second, so the end of the
    // first burn must not put out the second.
    EXPECT_TRUE(fire.m_Particle->IsPlaying());
    Game.Wait(4);
    EXPECT_EQ(HealthOf(first), 80);
    EXPECT_EQ(HealthOf(second), 50);
}

// Three coins are paid out of a pool cut to two nodes, so one node has to serve twice. The first
// payment is due after 1.2 s and the third 1 s later, which is two show delays of 0.5 s. The last
// wait makes sure that no coin pays twice.
TEST_F(EffectsTest, EachCoinPaysWhenItsFlightEndsEvenIfTheRingIsTooSmall) {
    CoinCollector& coins = *CoinCollector::Instance;
    const int before = coins.m_CoinCurrency->CurrencyInAccount();
    const auto paid = [&] { return coins.m_CoinCurrency->CurrencyInAccount() - before; };
    coins.m_CoinPool = LazyPool<Node>({coins.m_CoinPool.Items()[0], coins.m_CoinPool.Items()[1]});
    coins.m_TravelDuration1 = coins.m_ScaleDownDuration = coins.m_EachShowDelay = 0.5f;
    coins.m_TravelDuration2 = coins.m_ScaleUpDuration = coins.m_MiddleShowDelay = 0.2f;

    coins.CollectCoins({0, Row, 0});
    EXPECT_NEAR(TimeUntil([&] { return paid() == 1; }), 1.2f, Slack);
    EXPECT_NEAR(TimeUntil([&] { return paid() == 3; }), 1, Slack);
    Game.Wait(3);
    EXPECT_EQ(paid(), 3);
}

TEST_F(EffectsTest, CoinsFlyToTheCounterOnEveryShapeOfScreen) {
    CoinCollector& coins = *CoinCollector::Instance;
    Game.Wait(10);
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
        Game.GetRuntime().SetScreen(width, height, {.Top = 90});
        Game.Wait(0.1f);
        // The next coin is noted before CollectCoins takes it, so that its landing place can be
        // read afterwards.
        const Node& coin = *coins.m_CoinPool.Peek();
        coins.CollectCoins({0, Row, 0});
        Game.Wait(3);
        // The coin has a world position and the counter a place on the screen, so the coin is
        // projected before the two are compared.
        const Vec2 landed = Camera::Main()->WorldToScreen(coin.Position());
        EXPECT_TRUE(Sight::ScreenBounds(*coins.m_Counter).Contains(landed)) << width << 'x' << height;
    }
}

TEST_F(EffectsTest, ADamageNumberRisesStaysAndFadesAndItsLabelComesRoundAgain) {
    DamageTextManager& texts = *DamageTextManager::Instance;
    texts.m_TextPool.resize(3);
    const Label& label = *texts.m_TextPool.front();
    texts.ShowDamageText(12, {0, Row, 0}, Colors::Red);
    // Half of the stay is a moment when the number has stopped rising and has not begun to fade,
    // so position and colour are both at rest.
    Game.Wait(texts.m_TravelDuration + texts.m_StayDuration / 2);
    EXPECT_EQ(label.m_Color, Colors::Red);
    EXPECT_FLOAT_EQ(label.GetNode().Position().y, Row + texts.m_TravelDistance);
    // Counted from the middle of the stay, this ends half a stay after the fade is over.
    Game.Wait(texts.m_StayDuration + texts.m_FadeOutDuration);
    EXPECT_EQ(label.m_Color.a, 0);

    // With three labels, 13 and 14 take the second and third, and 15 comes back to the first.
    for (const int amount : {13, 14, 15}) texts.ShowDamageText(amount, {}, Colors::White);
    EXPECT_EQ(label.m_Text, "15");
}

TEST_F(EffectsTest, EachPuffKeepsItsOwnColourAndBonesComeToTheFront) {
    FxManager& fx = *FxManager::Instance;
    fx.PlayPoofExplosion({}, Colors::Red);
    fx.PlayPoofExplosion({}, Colors::Green);
    fx.PlayBoneExplosion({1, 2, 5});
    EXPECT_EQ(fx.m_PoofParticles.Items()[0]->m_Color, Colors::Red);
    EXPECT_EQ(fx.m_PoofParticles.Items()[1]->m_Color, Colors::Green);
    EXPECT_TRUE(fx.m_PoofParticles.Items()[1]->IsPlaying());
    // The explosion was asked for at z = 5 but must appear at z = -1, with x and y kept.
    EXPECT_EQ(fx.m_BoneExplosion.Items()[0]->GetNode().Position(), Vec3(1, 2, -1));
}

}  // namespace
}  // namespace Telvaro
