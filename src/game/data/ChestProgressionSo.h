#pragma once

#include <utility>
#include <vector>

#include "game/data/GearType.h"
#include "game/foundation/MinMax.h"

namespace Telvaro {

struct GearDb;

/// Some gears of one buff type and one drawn tier. A special entry gives one ultra gear at most.
struct ChestData {
    MinMax<int> MinMaxCount{1, 1};
    Telvaro::BuffType BuffType = Telvaro::BuffType::Offense;
};

/// A tier's weight in the chest's draw.
struct ChestDropProbabilityData {
    Telvaro::Tier Tier = Telvaro::Tier::BASIC;
    float BaseProbability = 0;
    float BonusPerTry = 0;
};

/// Decides what each day's chest holds; the more tries a level has taken, the better.
class ChestProgressionSo {
public:
    const GearDb* m_GearDb = nullptr;
    /// One row per tier, the basic one among them.
    std::vector<ChestDropProbabilityData> m_ProbabilityTable;
    /// The entries by wave index. The last also serves every index that has none.
    std::vector<std::pair<int, std::vector<ChestData>>> m_ChestCombo;

    std::vector<GearType> GetGearsByWaveIndex(int waveIndex) const;

    /// Authoring: starts that many waves with an empty chest each.
    void CreateProgression(int count = 3);

private:
    const std::vector<ChestData>& EntriesOf(int waveIndex) const;
    Tier GetRandomTier() const;
};

}  // namespace Telvaro
