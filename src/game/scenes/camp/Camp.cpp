#include "game/scenes/camp/Camp.h"

#include "game/data/Catalogue.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/scenes/camp/ChestProp.h"
#include "game/scenes/camp/Doors.h"
#include "game/scenes/camp/GearPanel.h"
#include "game/scenes/camp/GearPiece.h"

namespace Telvaro {

ChestManager& BuildCamp(Node& parent, PreBattleUi& preBattleUi) {
    constexpr float ChestY = -1.8f;
    BuildDoors(parent).m_PreBattleUi = &preBattleUi;
    BuildGearPanel(parent);

    auto& manager = parent.AddChild("Deck", {0, ChestY, 0}).Add<ChestManager>();
    manager.m_Chest = &BuildChest(parent, ChestY);
    manager.m_GearDb = &GetCatalogue().GearDatabase;
    manager.m_GearTemplate = BuildGearPiece;
    manager.m_PreBattleUi = &preBattleUi;
    manager.m_EquipmentPosY = 0.48f;
    // Tight, so that up to seven pieces are within reach on a phone.
    manager.m_EquipmentXDistance = 0.5f;
    manager.m_EquipmentTakeOutSound = "gear_take_out";
    return manager;
}

}  // namespace Telvaro
