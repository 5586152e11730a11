/*
 * Records what a Health reports as lines of text and checks their order along with its limits,
 * from the first full state through damage and healing to death and a new life.
 */
#include "game/level/battle/Health.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;

class HealthTest : public Engine::EngineTest {
protected:
    HealthTest() {
        Points.OnHealthChange.Subscribe(&Points, [this](int previous, int current) {
            Events.push_back(fmt::format("{} to {}", previous, current));
        });
        Points.OnDeath.Subscribe(&Points, [this] { Events.push_back("death"); });
    }

    Health& Points = Root().AddChild("Unit").Add<Health>();
    std::vector<std::string> Events;
};

TEST_F(HealthTest, StartsFullOnItsFirstFrameAndNeverBelowOne) {
    Step();
    EXPECT_EQ(Points.CurrentHealth(), 10);
    Points.Init(-5);
    EXPECT_EQ(Points.CurrentHealth(), 1);
    EXPECT_EQ(Points.MaxHealth(), 1);
    EXPECT_THAT(Events, ElementsAre());
}

TEST_F(HealthTest, HealsUpToItsMaximumAndDiesOnce) {
    Points.Init(100);
    Points.TakeDamage(10);
    Points.Heal(50);
    // Takes 130 from 100 but reports 0, and what follows death reports nothing.
    Points.TakeDamage(130);
    Points.TakeDamage(1);
    Points.Heal(5);
    EXPECT_THAT(Events, ElementsAre("100 to 90", "90 to 100", "100 to 0", "death"));
}

TEST_F(HealthTest, BonusesAddUpUntilTheNextLife) {
    Points.Init(100);
    Points.TakeDamage(40);
    Points.IncreaseMaxHealth(20, false);
    // The maximum for this life is now 150 and the health is filled before the report, hence "150
    // to 150". MaxHealth still gives 100, while Ratio counts the bonuses: 75 / 150 = 0.5.
    Points.IncreaseMaxHealth(30, true);
    Points.TakeDamage(75);
    EXPECT_THAT(Events, ElementsAre("100 to 60", "150 to 150", "150 to 75"));
    EXPECT_EQ(Points.MaxHealth(), 100);
    EXPECT_EQ(Points.Ratio(), 0.5f);

    Points.Init(100);
    EXPECT_EQ(Points.Ratio(), 1);
}

}  // namespace
}  // namespace Telvaro
