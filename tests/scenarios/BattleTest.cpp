/*
 * Turns the launched level into a quiet battlefield and gives tests the means to fill it. SetUp
 * makes dummies of the catalogue's kinds and starts the fight; a test then arms kinds with
 * Fighter, places units and measures game time with TimeUntil.
 */
#include "scenarios/BattleTest.h"

#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/camp/Loadout.h"
#include "game/level/flow/ProgressionManager.h"

namespace Telvaro {

void BattleTest::SetUp() {
    Launch("level");
    Game.Step();
    for (Loadout* door : Engine::GetWorld().FindAll<Loadout>()) door->SetEnabled(false);
    // The catalogue's own entries are changed, so friends and enemies of a kind are affected
    // alike.
    for (CharacterConfigData& kind : GetCatalogue().Units) {
        kind.MaxHealth = DummyHealth;
        kind.MoveSpeed = 0;
        kind.AttackDistance = 0;
        kind.HasSpecialAttack = false;
        kind.DeathImpactType = DeathImpactType::None;
    }
    // A count this high keeps the wave from running out when a test kills its few enemies.
    EnemyController::Instance->CurrentWaveEnemyCount = 1000;
    Combat().StartCombat();
}

CharacterConfigData& BattleTest::Fighter(std::string_view name, AttackType attack, int damage, float reach) {
    CharacterConfigData& kind = Kind(name);
    kind.AttackType = attack;
    kind.BaseDamage = damage;
    kind.AttackDistance = reach;
    kind.AttackCooldown = 1;
    kind.AttackAnimDelay = 0.3f;
    return kind;
}

Character& BattleTest::AddEnemy(std::string_view kind, Vec2 position) {
    Character& unit = *CharacterSpawner::ForceCreateNewEnemy(&Kind(kind));
    unit.ActivateAt(std::vector{position});
    return unit;
}

Character& BattleTest::Send(std::string_view kind, const std::vector<Vec2>& path) {
    Character& unit = kind == "grimholt"  ? *CharacterSpawner::GetGrimholt()
                      : kind == "vorstag" ? *CharacterSpawner::GetVorstag()
                                          : *CharacterSpawner::GetCharacter(&Kind(kind));
    // Nothing of an earlier attack may carry over into the new fight.
    unit.CharacterAttack->ResetAttack();
    unit.ActivateAt(path);
    return unit;
}

Character& BattleTest::Field(Character& unit, Vec2 position) {
    const std::vector<Character*>& fighting = Combat().ActivePlayerCharacters;
    // Only the newest fighter is looked at, so units must be fielded one at a time. If another
    // joins after this one, the wait runs out and the test fails.
    TimeUntil([&] { return !fighting.empty() && fighting.back() == &unit; });
    unit.GetNode().SetPosition(Vec3(position, 0));
    return unit;
}

void BattleTest::StartWave(const std::vector<WaveEnemy>& entries) {
    // Just the first wave of the first collection is replaced, and it must be filled before
    // spawning starts.
    WaveData& wave = ProgressionManager::Instance->GetCurrentWave().m_WaveCollection.front().Waves.front();
    wave.WaveEnemies.clear();
    for (const WaveEnemy& entry : entries) wave.WaveEnemies.push_back(std::make_shared<WaveEnemy>(entry));
    EnemyController::Instance->StartSpawningEnemies();
}

float BattleTest::TimeUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    // The limit is 30 s. A miss marks the test as failed but does not stop it, so the time is
    // returned even then.
    EXPECT_TRUE(Game.Until(condition, 30));
    return static_cast<float>(Time::Now() - start);
}

}  // namespace Telvaro
