/*
 * Turns a wave's chest entries into gear codes. Each entry draws a count, then a tier weighted by
 * the tries so far, and then its gears from the gear database.
 */
#include "game/data/ChestProgressionSo.h"

#include <algorithm>

#include "game/data/GearDb.h"
#include "game/foundation/Stored.h"

namespace Telvaro {

std::vector<GearType> ChestProgressionSo::GetGearsByWaveIndex(int waveIndex) const {
    std::vector<GearType> gears;
    for (const ChestData& entry : EntriesOf(waveIndex)) {
        const int count = entry.MinMaxCount.Draw();
        // Also skips a special entry that draws 0; any other count gives it one gear.
        if (count == 0) continue;

        const bool special = entry.BuffType == BuffType::Special;
        // Drawn once per entry, so its gears share the tier, though the same gear may come up
        // twice.
        const Tier tier = special ? Tier::ULTRA : GetRandomTier();
        for (int i = 0; i < (special ? 1 : count); ++i) {
            gears.push_back(m_GearDb->GetRandomGearTypeByTier(tier, entry.BuffType).GearType);
        }
    }
    return gears;
}

void ChestProgressionSo::CreateProgression(int count) {
    m_ChestCombo.clear();
    for (int waveIndex = 0; waveIndex < count; ++waveIndex) m_ChestCombo.push_back({waveIndex, {}});
}

const std::vector<ChestData>& ChestProgressionSo::EntriesOf(int waveIndex) const {
    for (const auto& [index, entries] : m_ChestCombo) {
        if (index == waveIndex) return entries;
    }
    // The last in the list, whatever its index. The list must not be empty.
    return m_ChestCombo.back().second;
}

Tier ChestProgressionSo::GetRandomTier() const {
    const int tries = Stored::TryCount();
    // No tries allow only `BASIC`, one allows `RARE`, two or more `EPIC`. `ULTRA` never comes from
    // this draw.
    const auto highest = static_cast<Tier>(std::min(tries, static_cast<int>(Tier::EPIC)));
    const auto weightOf = [tries](const ChestDropProbabilityData& row) {
        // With a base of 10, a bonus of 1 and 3 tries, the weight is 10 + 1 * 2 * 3 = 16.
        return std::max(0.f, row.BaseProbability + row.BonusPerTry * 2 * static_cast<float>(tries));
    };

    std::vector<ChestDropProbabilityData> eligible = m_ProbabilityTable;
    std::erase_if(eligible, [highest](const ChestDropProbabilityData& row) { return row.Tier > highest; });

    float sum = 0;
    for (const ChestDropProbabilityData& row : eligible) sum += weightOf(row);
    const float roll = sum * Random::Value();

    float total = 0;
    for (const ChestDropProbabilityData& row : eligible) {
        total += weightOf(row);
        if (roll <= total) return row.Tier;
    }
    return eligible.front().Tier;
}

}  // namespace Telvaro
