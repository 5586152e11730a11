/*
 * Drives the level through its own buttons and managers, so that a test can play a day and a night
 * in a few calls. StartLevel comes first and swaps the authored waves for short ones; StartNight
 * then goes through OpenChest, and WinNight or LoseLevel ends the fight. Each wait goes through
 * Await, which steps the game and measures the time.
 */
#include "scenarios/LevelFixture.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/Health.h"
#include "game/level/camp/Chest.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/PreBattleUi.h"

namespace Telvaro {

void LevelFixture::StartLevel(std::vector<WaveData> nights) {
    Launch("level");
    Game.Step();
    for (WaveData& night : nights) {
        // Just the enemies are filled in, so a door or hero unlock given with the night is kept.
        if (night.WaveEnemies.empty()) night.WaveEnemies = NightOf("goblin").WaveEnemies;
    }
    // Edits the current wave data in place, and gives each level in the collection the same
    // nights.
    for (WaveDataPerLevel& level : ProgressionManager::Instance->GetCurrentWave().m_WaveCollection) {
        level.Waves = nights;
    }
}

WaveData LevelFixture::NightOf(std::string_view enemy) {
    // A count from 1 to 1 gives exactly one enemy, which is why WinNight can end a wave with one
    // kill.
    const WaveEnemy entry{.EnemyConfig = GetCatalogue().Units.Find(enemy), .MinMaxCount = {1, 1}};
    return {.WaveEnemies = {std::make_shared<WaveEnemy>(entry)}};
}

void LevelFixture::OpenChest() {
    const Chest& chest = Find<Chest>();
    Await([&] { return chest.m_Collider->IsEnabled(); });
    Play("tap Chest");
    const Button& battle = *Find<PreBattleUi>().m_BattleButton;
    Await([&] { return battle.m_Interactable; });
}

void LevelFixture::StartNight() {
    OpenChest();
    Play("tap Battle");
    Await([] { return CombatManager::Instance->IsCombatRunning; });
}

void LevelFixture::WinNight() {
    // A reference to the manager's own list, so the wait sees the enemy arrive.
    const std::vector<Character*>& enemies = CombatManager::Instance->ActiveEnemyCharacters;
    Await([&] { return !enemies.empty(); });
    Game.Step();
    enemies.front()->CharacterHealth->TakeDamage(1'000'000);
}

void LevelFixture::LoseLevel() {
    CombatManager::Instance->PlayerHp->TakeDamage(1'000'000);
    const GameOverUi& screen = Find<GameOverUi>();
    Await([&] { return screen.IsShown(); });
}

float LevelFixture::Await(const std::function<bool()>& condition) {
    const double start = Time::Now();
    // A timeout is recorded as a failure, but the test goes on and gets the time waited.
    EXPECT_TRUE(Game.Until(condition));
    return static_cast<float>(Time::Now() - start);
}

double LevelFixture::TimeOf(std::string_view text) {
    const Engine::Trace::Line* line = Recorded().Find(text);
    return line ? line->Seconds : -1;
}

bool LevelFixture::CanPress(std::string_view name) {
    const std::vector<Sight::Spot> targets = Sight::Targets();
    return std::any_of(targets.begin(), targets.end(), [name](const Sight::Spot& spot) { return spot.Name == name; });
}

}  // namespace Telvaro
