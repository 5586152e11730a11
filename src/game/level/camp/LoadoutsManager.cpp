/*
 * Gathers the doors and their cells once, on the first frame, and passes camp-wide requests on to
 * them. Cells can be looked up by node id, including those of locked doors, while outlining,
 * refreshing and hiding reach only the open ones. The battle button closes the open doors'
 * tooltips.
 */
#include "game/level/camp/LoadoutsManager.h"

#include "engine/services/Log.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutToolTip.h"
#include "game/level/screens/PreBattleUi.h"

namespace Telvaro {

void LoadoutsManager::OnFirstFrame() {
    Setup();
    m_PreBattleUi->OnBattleClick.Subscribe(this, &LoadoutsManager::OnBattleClick);
}

// Relies on the doors having collected their cells in OnCreate(), so it can't run earlier than the
// first frame.
void LoadoutsManager::Setup() {
    _equipmentCellsById.clear();
    _loadouts = GetNode().GetAllInChildren<Loadout>();
    for (const Loadout* loadout : _loadouts) {
        for (GearCell* cell : loadout->GetGearCells()) _equipmentCellsById[cell->GetNode().Id()] = cell;
    }
}

GearCell* LoadoutsManager::GetGearCellById(int id) const {
    const auto found = _equipmentCellsById.find(id);
    return found != _equipmentCellsById.end() ? found->second : nullptr;
}

void LoadoutsManager::LightUpCells(BuffType buffType) {
    for (const Loadout* loadout : _loadouts) {
        if (loadout->IsLocked) continue;
        // Cells that don't fit are marked false, which also wipes an outline left by an earlier
        // piece.
        for (GearCell* cell : loadout->GetGearCells()) cell->MarkForDrop(cell->IsCompatibleWith(buffType));
    }
}

void LoadoutsManager::RefreshInfo() {
    for (const Loadout* loadout : _loadouts) {
        if (!loadout->IsLocked) loadout->ToolTip->ShowInfo(true);
    }
}

void LoadoutsManager::ClearCellForThisGear(const Gear& gear) {
    for (const Loadout* loadout : _loadouts) {
        for (GearCell* cell : loadout->GetGearCells()) {
            if (!cell->IsSameGear(gear)) continue;
            // The piece has to leave before the tooltip refreshes, or the totals would still
            // include it.
            cell->UnassignGear();
            cell->ResetMark();
            loadout->ToolTip->ShowInfo(true);
        }
    }
}

void LoadoutsManager::UnlockLoadout(int index) {
    // A bad index is logged, and a door that is already open is left alone.
    if (index < 0 || index >= std::ssize(_loadouts)) {
        Engine::Log::Error("There is no door {} to unlock", index);
    } else if (_loadouts[index]->IsLocked) {
        _loadouts[index]->Unlock();
    }
}

void LoadoutsManager::OnBattleClick() {
    for (const Loadout* loadout : _loadouts) {
        if (!loadout->IsLocked) loadout->ToolTip->HideToolTip();
    }
}

}  // namespace Telvaro
