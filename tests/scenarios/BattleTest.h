#pragma once

#include "game/data/Catalogue.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {

/// The real level as a sandbox: a fight runs, but no door and no wave sends units of its own.
///
/// Every kind starts as a dummy that stands still and never strikes, for the test to give it what it needs.
class BattleTest : public ScenarioTest {
protected:
    static constexpr int DummyHealth = 100;
    /// Two frames, which is how late a timer may be.
    static constexpr float Slack = 0.04f;

    void SetUp() override;

    static CharacterConfigData& Kind(std::string_view name) { return *GetCatalogue().Units.Find(name); }
    /// A dummy that strikes once a second, 0.3 s into its animation.
    static CharacterConfigData& Fighter(std::string_view name, AttackType attack, int damage, float reach);
    static CombatManager& Combat() { return *CombatManager::Instance; }
    static int HealthOf(const Character& unit) { return unit.CharacterHealth->CurrentHealth(); }
    static void Kill(Character& unit) { unit.CharacterHealth->TakeDamage(1'000'000); }

    /// A new enemy that is in the fight.
    Character& AddEnemy(std::string_view kind, Vec2 position);
    /// The kind's next soldier, or the hero, at the start of that path.
    Character& Send(std::string_view kind, const std::vector<Vec2>& path);
    /// Waits until the unit has joined the fight, and puts it there.
    Character& Field(Character& unit, Vec2 position);
    Character& AddFriend(std::string_view kind, Vec2 position) { return Field(Send(kind, {position}), position); }

    /// Makes these the first night's entries and schedules them.
    void StartWave(const std::vector<WaveEnemy>& entries);
    /// The seconds until the condition holds; the test fails if it never does.
    float TimeUntil(const std::function<bool()>& condition);
};

}  // namespace Telvaro
