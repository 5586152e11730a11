#pragma once

#include <string>
#include <vector>

#include "game/foundation/ICleanupOnExitingPlaymode.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;
class StatData;

/// One step of a ladder.
struct PermaUpgrade {
    int Cost = 0;
    float ValueToAdd = 0;
};

/// A ladder of paid steps, each of which raises a stat for good.
class PermaUpgradeSO final : public ICleanupOnExitingPlaymode {
public:
    std::string m_DataSaveKey;
    std::string Name;
    const Sprite* Icon = nullptr;
    StatData* StatToUpgrade = nullptr;
    Telvaro::Currency* Currency = nullptr;
    std::vector<PermaUpgrade> Upgrades;

    /// Takes the stored number of steps, as far as the ladder reaches.
    void Initialize() { LoadData(); }

    /// The number of steps bought.
    int CurrentLevel() const { return _currentLevel; }
    bool IsMaxed() const { return _currentLevel >= static_cast<int>(Upgrades.size()); }
    /// 0 on a finished ladder.
    int GetCurrentCost() const { return IsMaxed() ? 0 : Upgrades[_currentLevel].Cost; }
    bool CanBuyNextUpgrade() const;

    /// Buys the next step, if there is one; whether the player can afford it is for the caller to ask.
    void Upgrade();

    void Reset();
    void Cleanup() override { Reset(); }

    /// Authoring: lays out steps whose cost and value rise evenly.
    void SetupUpgrades(int count, int startCost, int increaseCost, float startValue, float increaseValue);

private:
    void LoadData();
    void SaveData() const;

    int _currentLevel = 0;
};

}  // namespace Telvaro
