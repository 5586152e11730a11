#pragma once

#include <unordered_map>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Gear;
class GearCell;
class Loadout;
class PreBattleUi;
enum class BuffType;

/// The registry of the loadouts, which are its children, and of their cells.
class LoadoutsManager : public Component {
public:
    static inline Ref<LoadoutsManager> Instance;

    PreBattleUi* m_PreBattleUi = nullptr;

    /// By the id of the cell's node; null for any other.
    GearCell* GetGearCellById(int id) const;
    /// Outlines the open cells that take this buff type, and no others.
    void LightUpCells(BuffType buffType);
    void RefreshInfo();
    void ClearCellForThisGear(const Gear& gear);
    void UnlockLoadout(int index);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void Setup();
    void OnBattleClick();

    std::vector<Loadout*> _loadouts;
    std::unordered_map<int, GearCell*> _equipmentCellsById;
};

}  // namespace Telvaro
