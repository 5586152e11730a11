/*
 * Follows a fight through a running flag, two lists of units and a count of lost enemies. Units
 * report their leaving to RegisterCharacterDiminish, which ends the wave when a boss falls or the
 * count reaches the wave's size. Ending the wave clears the lists and, after a pause, brings the
 * next day; the base's death ends the fight as lost instead.
 */
#include "game/level/flow/CombatManager.h"

#include "game/data/CharacterConfigData.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/FxManager.h"
#include "game/level/flow/GameManager.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

namespace {

constexpr float CelebrationDuration = 4;
constexpr float FinishingBlowDelay = 0.5f;
constexpr int FinishingBlowDamage = 9999;
constexpr float HeroArrivalDelay = 2;
const Vec2 HeroArrival[] = {{-1, -1.75f}};
const Vec3 HeroBeam{-1, -2, 0};

}  // namespace

void CombatManager::OnFirstFrame() {
    PlayerHp->OnDeath.Subscribe(this, &CombatManager::OnPlayerDeath);
}

void CombatManager::StartCombat() {
    IsCombatRunning = true;
    OnCombatStart.Raise();
    TotalEnemyDeathInWave = 0;
    AudioManager::Play(m_BattleStartSound);
}

void CombatManager::RegisterCharacterDiminish(Character& character) {
    if (character.IsFriendly()) {
        // The number of erased entries tells whether the unit was still listed, so a repeated
        // report raises nothing.
        if (std::erase(ActivePlayerCharacters, &character) > 0) OnCharacterDiminish.Raise(true);
        return;
    }

    const bool isBoss = character.ConfigData->IsBoss;
    // A boss gets through even when it is not listed; another enemy counts only if it was.
    if (std::erase(ActiveEnemyCharacters, &character) == 0 && !isBoss) return;
    ++TotalEnemyDeathInWave;
    if (!isBoss) OnCharacterDiminish.Raise(false);

    // A wave that is over, or whose base has fallen, has no end left to reach.
    if (!IsCombatRunning) return;
    // Must come before EndCombat, which empties the list that FinishLevel walks.
    if (isBoss) FinishLevel();
    if (isBoss || TotalEnemyDeathInWave >= EnemyController::Instance->CurrentWaveEnemyCount) EndCombat();
}

void CombatManager::FinishLevel() {
    EnemyController::Instance->StopSpawningEnemies();
    for (Character* enemy : ActiveEnemyCharacters) {
        // The blows land after EndCombat has cleared the list, so ordinary enemies that die from
        // them are not counted.
        Delay(FinishingBlowDelay, [enemy] { enemy->CharacterHealth->TakeDamage(FinishingBlowDamage); });
    }
}

void CombatManager::EndCombat() {
    EnemyController::Instance->StopSpawningEnemies();
    ActivePlayerCharacters.clear();
    ActiveEnemyCharacters.clear();
    OnAllEnemyDied.Raise();
    TotalEnemyDeathInWave = 0;
    IsCombatRunning = false;
    AudioManager::Play(m_LaughSound);
    Delay(CelebrationDuration, [this] {
        OnCombatEnd.Raise();
        GameManager::Instance->GoToChest(true);
    });
}

void CombatManager::OnPlayerDeath() {
    IsCombatRunning = false;
    GameManager::Instance->LevelFailed();
}

float CombatManager::GetCombatPositionY(int loadoutIndex) {
    const auto [entry, isFirst] = m_BoundaryByIndex.try_emplace(loadoutIndex, m_YBoundary.x);
    float& y = entry->second;
    // The first call for a door takes the top row without a step. With a top of 1, a lowest row of
    // 0.5 and a step of 0.25, a door gets 1, 0.75, 0.5 and then 1 again.
    if (!isFirst) y -= m_YDelta;
    if (y < m_YBoundary.y) y = m_YBoundary.x;
    return y;
}

void CombatManager::SpawnGrimholt() {
    SpawnSpecial(CharacterSpawner::GetGrimholt());
}

void CombatManager::SpawnVorstag() {
    SpawnSpecial(CharacterSpawner::GetVorstag());
}

void CombatManager::SpawnSpecial(Character* character) {
    if (!character) return;

    character->ResetCharacter();
    FxManager::Instance->PlayBeamUpChargeParticle(HeroBeam);
    Delay(HeroArrivalDelay, [this, character] {
        // The fight may end during the delay, and then the hero does not appear.
        if (IsCombatRunning) character->ActivateAt(HeroArrival);
    });
}

}  // namespace Telvaro
