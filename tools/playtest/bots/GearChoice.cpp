#include "playtest/bots/GearChoice.h"

#include <algorithm>
#include <vector>

#include "game/data/GearDataSo.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutsManager.h"

namespace Telvaro {

namespace {

/// The merges that a player hopes for from each different gear in the camp, which makes variety and rarity count.
constexpr int HopedForMerges = 2;

struct Holding {
    const GearDataSo* Kind = nullptr;
    int Level = 0;
};

/// Boosters' numbers are in different units, so each counts the same.
int WorthPerLevel(const GearDataSo& kind) {
    return kind.BuffType == BuffType::Special ? 10 : kind.GetBuffByLevel(1);
}

int Worth(const std::vector<Holding>& camp) {
    int worth = 0;
    for (auto cell = camp.begin(); cell != camp.end(); ++cell) {
        if (!cell->Kind) continue;
        const bool isNew = std::none_of(camp.begin(), cell, [cell](Holding other) { return other.Kind == cell->Kind; });
        worth += WorthPerLevel(*cell->Kind) * (cell->Level + (isNew ? HopedForMerges : 0));
    }
    return worth;
}

}  // namespace

std::optional<GearChoice> GearChoice::Best() {
    std::vector<GearCell*> cells = LoadoutsManager::Instance->GetNode().GetAllInChildren<GearCell>();
    std::erase_if(cells, [](const GearCell* cell) { return cell->Loadout->IsLocked; });
    std::vector<Holding> camp;
    for (const GearCell* cell : cells) {
        const Gear* gear = cell->GetGear();
        camp.push_back(gear ? Holding{gear->GearData, gear->Level} : Holding{});
    }

    std::optional<GearChoice> best;
    // The camp's worth after the drag; between equals, the cell that holds less wins.
    std::pair<int, int> bestRank{Worth(camp), 0};
    for (Gear* piece : ChestManager::Instance->Deck()) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]->IsCompatibleWith(piece->GearData->BuffType)) continue;
            const Holding before = camp[i];
            camp[i] = {piece->GearData, before.Kind == piece->GearData ? before.Level + 1 : piece->Level};
            const std::pair<int, int> rank{Worth(camp), -before.Level};
            camp[i] = before;
            if (rank <= bestRank) continue;
            bestRank = rank;
            best = {piece, cells[i]};
        }
    }
    return best;
}

}  // namespace Telvaro
