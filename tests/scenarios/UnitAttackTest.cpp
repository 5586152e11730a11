/*
 * Puts two or more units within reach of each other and checks when blows land, whom they hurt and
 * what becomes of them if someone dies meanwhile. Fighter sets a unit's attack, damage and reach
 * before the unit is added; the tests then measure game time until health drops. Units without
 * other stats have 100 health, from which the expected values follow.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/CharacterEquipper.h"
#include "game/level/battle/CharacterMovement.h"
#include "scenarios/BattleTest.h"

namespace Telvaro {
namespace {

using testing::ElementsAre;

class UnitAttack : public BattleTest {
protected:
    float TimeUntilHurt(const Character& unit) {
        // The health is taken at the time of the call, so two calls in a row measure the pause
        // between two blows.
        return TimeUntil([&unit, before = HealthOf(unit)] { return HealthOf(unit) < before; });
    }
    void WaitForWindup(const Character& unit) {
        const Animator& body = *unit.CharacterAnimation->m_Animators.front();
        // This returns when the attack animation has started but the blow has not landed, which is
        // the moment to kill someone.
        TimeUntil([&] { return body.IsPlaying(CharacterAnimation::AttackState); });
    }
    static GearDataSo GearOf(GearType type, int perLevel) {
        // The entry is copied, so a test can change its gear without touching the catalogue.
        GearDataSo gear = *GetCatalogue().GearDatabase.GetGearDataByType(type);
        gear.PerLevelIncrement = perLevel;
        return gear;
    }
};

TEST_F(UnitAttack, AUnitStrikesOncePerCooldownAndWalksOnWhenItsTargetIsOutOfReach) {
    Fighter("goblin", AttackType::Melee, 6, 0.5f);
    Character& soldier = AddFriend("footman", {0, -1.5f});
    Character& goblin = AddEnemy("goblin", {0.5f, -1.5f});

    // The first blow follows two waits, each with its own inaccuracy, hence the doubled tolerance.
    EXPECT_NEAR(TimeUntilHurt(soldier), 0.1f + 0.3f, 2 * Slack);
    EXPECT_NEAR(TimeUntilHurt(soldier), 1, Slack);
    EXPECT_EQ(HealthOf(soldier), 88);
    EXPECT_FALSE(goblin.CharacterMovement->IsEnabled());

    // The distance becomes 0.51 with a reach of 0.5, so the goblin must stop striking and walk
    // again.
    soldier.GetNode().SetPosition({-0.01f, -1.5f, 0});
    Game.Wait(2);
    EXPECT_EQ(HealthOf(soldier), 88);
    EXPECT_TRUE(goblin.CharacterMovement->IsEnabled());
}

TEST_F(UnitAttack, AnAreaBlowLandsInFrontOfItsAttackerEvenIfTheTargetHasDied) {
    CharacterConfigData& ogre = Fighter("ogre", AttackType::MeleeAoe, 9, 0.5f);
    // The ogre faces left, so the blow lands at x = -0.4 and covers -0.6 to -0.2. That takes in
    // the unit at -0.5 and leaves out the one at 0.4.
    ogre.HitPosition = {0.4f, 0, 0};
    ogre.AoeRadius = 0.2f;
    Character& target = AddFriend("footman", {-0.2f, -1.5f});
    Character& beside = AddFriend("footman", {-0.5f, -1.5f});
    Character& behind = AddFriend("footman", {0.4f, -1.5f});

    WaitForWindup(AddEnemy("ogre", {0, -1.5f}));
    Kill(target);
    Game.Wait(0.4f);
    EXPECT_THAT((std::array{HealthOf(beside), HealthOf(behind)}), ElementsAre(91, 100));
}

TEST_F(UnitAttack, APlainBlowIsLostIfItsAttackerDiesDuringTheWindup) {
    Character& soldier = AddFriend("footman", {0, -1.5f});
    for (const AttackType attack : {AttackType::Melee, AttackType::Arrow}) {
        Fighter("goblin", attack, 6, 0.5f);
        Character& goblin = AddEnemy("goblin", {0.4f, -1.5f});
        WaitForWindup(goblin);
        Kill(goblin);
        // Two seconds are enough for a blow or an arrow still on its way to arrive.
        Game.Wait(2);
        EXPECT_EQ(HealthOf(soldier), DummyHealth);
    }
}

TEST_F(UnitAttack, EveryProjectileArrivesAndAThrownWeaponComesBackToTheHand) {
    for (const AttackType attack : {AttackType::Arrow, AttackType::RangedDagger, AttackType::RangedAxe,
                                    AttackType::BlackSkullOrb, AttackType::Fireball, AttackType::SkullOrb}) {
        SCOPED_TRACE(static_cast<int>(attack));
        // The long cooldown allows one attack per round, so 94 means that exactly one projectile
        // of 6 arrived.
        Fighter("goblin", attack, 6, 1).AttackCooldown = 10;
        Character& soldier = AddFriend("footman", {-0.5f, -1.5f});
        Character& goblin = AddEnemy("goblin", {0.4f, -1.5f});
        const SpriteRenderer& weapon = *goblin.CharacterAttack->m_WeaponRenderer;

        Game.Wait(0.6f);
        // After 0.6 seconds a thrown weapon is in the air and hidden in the hand. The other kinds
        // leave it visible.
        EXPECT_EQ(weapon.IsEnabled(), attack != AttackType::RangedDagger && attack != AttackType::RangedAxe);
        Game.Wait(2);
        EXPECT_EQ(HealthOf(soldier), 94);
        EXPECT_TRUE(weapon.IsEnabled() && weapon.m_Color.a == 1);
        // Both units go, or they would take part in the next round.
        Kill(soldier);
        Kill(goblin);
    }
}

TEST_F(UnitAttack, TheShotgunFiresTwoHalvesAndKeepsTheSecondWithoutATarget) {
    Fighter("grimholt", AttackType::ShotgunShell, 5, 1.5f).AttackCooldown = 3;
    Character& goblin = AddEnemy("goblin", {0.5f, -1.75f});
    Character& hero = AddFriend("grimholt", {-0.5f, -1.25f});

    TimeUntilHurt(goblin);
    EXPECT_NEAR(TimeUntilHurt(goblin), 0.15f, Slack);
    // Half of 5 is cut down to 2, so both halves together take 4.
    EXPECT_EQ(HealthOf(goblin), 96);
    // The goblin is 1 to the right and 0.5 below, and the angle of that slope is -26.57 degrees.
    EXPECT_NEAR(hero.CharacterAttack->m_WeaponTransform->LocalAngles.z, -26.57f, 0.1f);

    Game.Wait(1);
    WaitForWindup(hero);
    // This moment lies between the two halves, so the hero's death leaves one of them: 96 - 2 =
    // 94.
    Game.Wait(0.35f);
    Kill(hero);
    Game.Wait(1);
    EXPECT_EQ(HealthOf(goblin), 94);
}

TEST_F(UnitAttack, ASpecialAttackVibratesEvenWhenItsKindDeliversNothing) {
    // The cast gives a kind that hurts nobody, so the vibration cannot depend on a hit.
    Fighter("troll_king", static_cast<AttackType>(20), 9, 1).HasSpecialAttack = true;
    Character& soldier = AddFriend("footman", {0, -1.5f});
    AddEnemy("troll_king", {0.5f, -1.5f});
    Game.Wait(1);
    EXPECT_EQ(Traced("vibrate").size(), 1u);
    EXPECT_EQ(HealthOf(soldier), DummyHealth);
}

TEST_F(UnitAttack, GearBecomesStatsOnLandingAndIsGoneInTheNextLife) {
    Fighter("footman", AttackType::Melee, 4, 0.3f);
    GearDataSo sword = GearOf(GearType::Sword, 3);
    sword.AttackDistance = 0.9f;
    sword.AttackCooldown = 0.8f;
    const GearDataSo shield = GearOf(GearType::SteelShield, 20);
    const GearDataSo health = GearOf(GearType::S_HealthBoost, 10);
    const GearDataSo damage = GearOf(GearType::S_DamageBoost, 5);
    const GearDataSo speed = GearOf(GearType::S_AttackSpeedBoost, 50);

    Character& soldier = Send("footman", {{0, 0}});
    const Animator& body = *soldier.CharacterAnimation->m_Animators.front();
    const auto bareHanded = body.m_Clips;
    CharacterEquipper& equipper = *soldier.CharacterEquipper;
    equipper.EquipGear(sword, 7);
    for (const GearDataSo* gear : {&shield, &damage, &speed}) equipper.EquipGear(*gear, 1);
    equipper.EquipGear(health, 2);
    // The second sword replaces the first instead of adding to it: level 2 counts below, not 7 or
    // 9.
    equipper.EquipGear(sword, 2);
    const auto shown = [&](int slot) { return equipper.m_EquipmentRenderers[slot].Renderer->m_Sprite != nullptr; };
    // Sword and shield each fill a slot, while the boosts are not drawn on the unit.
    EXPECT_THAT((std::array{shown(0), shown(1), shown(2)}), ElementsAre(true, true, false));
    EXPECT_NE(body.m_Clips, bareHanded);
    EXPECT_EQ(HealthOf(soldier), DummyHealth);

    Field(soldier, {0, -1.5f});
    // The shield adds 20 and the health boost 2 * 10. Before landing the health was still
    // unchanged.
    EXPECT_EQ(HealthOf(soldier), 140);
    // At 0.8 the goblin is within the sword's reach of 0.9 but far outside the footman's own 0.3.
    Character& goblin = AddEnemy("goblin", {0.8f, -1.5f});
    TimeUntilHurt(goblin);
    EXPECT_EQ(HealthOf(goblin), 100 - (4 + 2 * 3 + 5));
    EXPECT_NEAR(TimeUntilHurt(goblin), 0.5f, Slack);

    Kill(soldier);
    soldier.ActivateAt(std::vector<Vec2>{{0, 0}});
    // The unit now stands 0.2 from the goblin, since bare hands reach no further than 0.3.
    Field(soldier, {0.6f, -1.5f});
    EXPECT_THAT((std::array{shown(0), shown(1), shown(2)}), ElementsAre(false, false, false));
    EXPECT_EQ(body.m_Clips, bareHanded);
    EXPECT_EQ(HealthOf(soldier), DummyHealth);
    TimeUntilHurt(goblin);
    // Two blows of 15 left 70, and without gear the damage is back to 4.
    EXPECT_EQ(HealthOf(goblin), 70 - 4);
}

}  // namespace
}  // namespace Telvaro
