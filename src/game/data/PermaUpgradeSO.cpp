/*
 * Sells the steps of a ladder in order and stores how many were bought, so that this count is also
 * the index of the next step. The ladder must be laid out before Initialize, because loading caps
 * the count at its length.
 */
#include "game/data/PermaUpgradeSO.h"

#include "engine/services/Store.h"
#include "game/data/StatData.h"
#include "game/foundation/Currency.h"
#include "game/foundation/Saturate.h"

namespace Telvaro {

bool PermaUpgradeSO::CanBuyNextUpgrade() const {
    return !IsMaxed() && Currency->HasEnough(GetCurrentCost());
}

void PermaUpgradeSO::Upgrade() {
    if (IsMaxed()) return;
    const PermaUpgrade step = Upgrades[_currentLevel];
    // Each step adds to the base already reached: from 10, steps of 2 and 3 give 12, then 15.
    StatToUpgrade->UpgradeStatPermanently(StatToUpgrade->BaseValue + step.ValueToAdd);
    ++_currentLevel;
    Currency->DeductFromAccount(step.Cost);
    SaveData();
}

void PermaUpgradeSO::Reset() {
    Engine::GetStore().DeleteKey(m_DataSaveKey);
    _currentLevel = 0;
    SaveData();
}

void PermaUpgradeSO::SetupUpgrades(int count, int startCost, int increaseCost, float startValue, float increaseValue) {
    Upgrades.clear();
    for (int i = 0; i < count; ++i) {
        // With startCost 100 and increaseCost 50 the costs run 100, 150, 200; widening to 64 bits
        // keeps the product from overflowing int.
        Upgrades.push_back({.Cost = Saturate(startCost + std::int64_t{i} * increaseCost),
                            .ValueToAdd = startValue + static_cast<float>(i) * increaseValue});
    }
}

void PermaUpgradeSO::LoadData() {
    const int stored = Engine::GetStore().GetInt(m_DataSaveKey, _currentLevel);
    // A stored 7 on a ladder of 5 steps becomes 5, which counts as maxed.
    _currentLevel = std::clamp(stored, 0, static_cast<int>(Upgrades.size()));
}

void PermaUpgradeSO::SaveData() const {
    Engine::GetStore().SetInt(m_DataSaveKey, _currentLevel);
}

}  // namespace Telvaro
