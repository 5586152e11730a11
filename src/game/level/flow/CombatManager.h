#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
class Health;

/// Keeps the books of a night's fight: who takes part, how many enemies are gone, and when it is won or lost.
class CombatManager : public Component {
public:
    static constexpr int ExecutionOrder = -4;
    static inline Ref<CombatManager> Instance;

    /// True from `StartCombat` until the wave ends or the base falls.
    bool IsCombatRunning = false;
    /// The base's health.
    Health* PlayerHp = nullptr;
    /// In the order of joining. Units add themselves; only this class removes them.
    std::vector<Character*> ActivePlayerCharacters;
    std::vector<Character*> ActiveEnemyCharacters;
    /// Escapes count too.
    int TotalEnemyDeathInWave = 0;

    Node* m_FenceEntryPoint = nullptr;
    std::string m_LaughSound;
    std::string m_BattleStartSound;
    /// The y of the soldiers' top row, and the lowest y that a row may take.
    Vec2 m_YBoundary;
    float m_YDelta = 0.25f;

    /// A listed unit other than a boss left the fight; true for a friendly one.
    Event<bool> OnCharacterDiminish;
    Event<> OnCombatStart;
    /// Raised at once when the wave ends, after the lists are cleared.
    Event<> OnAllEnemyDied;
    /// Raised once the survivors have had time to celebrate.
    Event<> OnCombatEnd;

    void StartCombat();
    /// Reports a unit that died or left the field.
    void RegisterCharacterDiminish(Character& character);
    /// The next of that door's rows, which it fills from the top down, over and over.
    float GetCombatPositionY(int loadoutIndex);
    Vec3 GetFenceEntryPos() const { return m_FenceEntryPoint->Position(); }
    void SpawnGrimholt();
    void SpawnVorstag();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    void OnPlayerDeath();
    void FinishLevel();
    void EndCombat();
    void SpawnSpecial(Character* character);

    std::map<int, float> m_BoundaryByIndex;
};

}  // namespace Telvaro
