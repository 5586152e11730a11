/*
 * Checks the effects drawn on sprites: health bar, flash, fade and the fence that answers to
 * damage. They show as shader properties and colours on a SpriteRenderer, so the tests run time to
 * a chosen instant and read those back. Where several amounts must be 0, their sum is compared.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/Fence.h"
#include "game/level/effects/HealthBar.h"
#include "game/level/effects/SpriteFade.h"
#include "game/level/effects/SpriteFlash.h"
#include "game/scenes/battle/Effects.h"
#include "support/EngineTest.h"

namespace Telvaro {
namespace {

float Property(const SpriteRenderer* renderer, std::string_view name) {
    return renderer->m_Properties[Engine::FloatProperty(name)];
}

class HealthBarTest : public Engine::EngineTest {
protected:
    float Fill() const { return Property(Bar.m_MainBar, "_Progress"); }
    float Trail() const { return Property(Bar.m_WhiteBar, "_Progress"); }
    float Alpha() const { return Bar.m_Bg->m_Color.a; }

    HealthBar& Bar = Engine::GetWorld().Instantiate<HealthBar>(
        [](Node& parent) -> HealthBar& { return AddHealthBar(parent); }, Root());
};

TEST_F(HealthBarTest, ItsColourTellsHowMuchIsLeft) {
    // Each threshold belongs to the colour below it: 0.5 is already yellow and 0.25 already red.
    const std::pair<float, Color> cases[] = {
        {0.51f, Colors::Green}, {0.5f, Colors::Yellow}, {0.26f, Colors::Yellow}, {0.25f, Colors::Red}};
    for (const auto& [ratio, color] : cases) {
        Bar.UpdateHealthBar(ratio);
        EXPECT_EQ(Bar.m_MainBar->m_Color, color) << ratio;
    }
}

TEST_F(HealthBarTest, TheTrailWaitsForTheLastHitAndThenTheBarHides) {
    Bar.UpdateHealthBar(0.8f);
    Run(0.3f);
    Bar.UpdateHealthBar(0.4f);
    Run(0.43f);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    // This is 0.73 s after the first hit but 0.43 after the second: the wait starts anew with the
    // later hit, or the trail would have moved by now.
    EXPECT_EQ(Trail(), 1);
    Run(0.3f);
    EXPECT_NEAR(Trail(), 0.4f, 0.01f);
    EXPECT_EQ(Alpha(), 1);
    Run(0.3f);
    EXPECT_EQ(Alpha(), 0);

    Bar.UpdateHealthBar(0.9f);
    Run(2);
    EXPECT_FLOAT_EQ(Trail(), 0.9f);
    EXPECT_EQ(Alpha(), 1) << "after a gain it stays";
}

TEST_F(HealthBarTest, AResetStopsTheKillingBlowsUpdateAndHidesTheBar) {
    Bar.UpdateHealthBar(0);
    // The update to 0 has just begun; whatever it still has pending must not touch the full,
    // hidden bar later.
    Bar.ResetHealthBar();
    Run(0.6f);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(Trail(), 1);
    EXPECT_EQ(Alpha() + Bar.m_MainBar->m_Color.a + Bar.m_WhiteBar->m_Color.a, 0);
}

class SpriteEffectsTest : public Engine::EngineTest {
protected:
    SpriteEffectsTest() { Flash.m_Renderers = {Body}; }

    // Must stay above Flash, whose initialiser reads it.
    SpriteRenderer* Body = &Root().AddChild("Body").Add<SpriteRenderer>();
    SpriteFlash& Flash = Body->GetNode().Add<SpriteFlash>();
};

TEST_F(SpriteEffectsTest, AFlashCanOnlyBeFollowedOnceItHasPeaked) {
    Flash.Flash(Colors::Red);
    Run(0.1f);
    // Ignored while the first flash still rises, so the peak comes 0.15 s after that one's start.
    // The flash at 0.2 s is taken and peaks at 0.35.
    Flash.Flash(Colors::Red);
    Run(0.05f);
    EXPECT_NEAR(Property(Body, "_HitEffectBlend"), 1, 0.01f);
    Run(0.05f);
    Flash.Flash(Colors::Red);
    Run(0.15f);
    EXPECT_NEAR(Property(Body, "_HitEffectBlend"), 1, 0.01f);
    Run(0.15f);
    EXPECT_EQ(Property(Body, "_HitEffectBlend"), 0);
}

TEST_F(SpriteEffectsTest, ALastingFlashNeedsTheFlashMaterialAndStaysUntilReverted) {
    Flash.FlashStay(Colors::Red);
    Flash.RevertFlash(true);
    Step();
    EXPECT_EQ(Property(Body, "_HitEffectBlend") + Property(Body, "_FlashAmount"), 0);

    Flash.m_FlashMaterial = true;
    Flash.FlashStay(Colors::Red);
    // The first colour stays until it is reverted, so green leaves no mark.
    Flash.FlashStay(Colors::Green);
    Run(1);
    EXPECT_EQ(Property(Body, "_FlashAmount"), 1);
    EXPECT_EQ(Body->m_Properties[Engine::ColorProperty("_FlashColor")], Colors::Red);
    Flash.RevertFlash(false);
    EXPECT_EQ(Property(Body, "_FlashAmount"), 0);
}

TEST_F(SpriteEffectsTest, AFadeInStartsOutOfSight) {
    auto& fade = Body->GetNode().Add<SpriteFade>();
    fade.m_Renderers = {Body};
    fade.ToggleFade(true, 1);
    // Read before a frame has run, so the fade must set its start value within the call.
    EXPECT_EQ(Property(Body, "_FadeAmount"), SpriteFade::FadedValue);
    Run(1.1f);
    EXPECT_NEAR(Property(Body, "_FadeAmount"), SpriteFade::VisibleValue, 1e-6f);
}

TEST_F(SpriteEffectsTest, TheFenceReactsToEveryLossButTheLast) {
    auto& fence = Body->GetNode().Add<Fence>();
    fence.m_Flash = &Flash;
    fence.m_Health = &Root().AddChild("Base").Add<Health>();
    // Lets the health fill to its 10 points, so the steps below leave 1, then 2 after the heal,
    // then 0.
    Step();
    const auto reacts = [this] {
        Step();
        const bool flashed = Property(Body, "_HitEffectBlend") > 0;
        EXPECT_EQ(Body->GetNode().LocalScale.x < 1, flashed);
        // Lets the effects die down, or the next call would see this one's flash.
        Run(1);
        return flashed;
    };

    fence.m_Health->TakeDamage(9);
    EXPECT_TRUE(reacts());
    fence.m_Health->Heal(1);
    EXPECT_FALSE(reacts());
    fence.m_Health->TakeDamage(2);
    EXPECT_FALSE(reacts());
}

}  // namespace
}  // namespace Telvaro
