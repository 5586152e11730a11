/*
 * Assembles the camp screen: doors, gear panel, chest and deck, with a drag hint added on the
 * first level. The doors are built first because the hint needs one of their loadouts. The deck's
 * manager is then given the chest, the gear database and the function that builds a gear piece,
 * and is returned to the caller.
 */
#include "game/scenes/camp/Camp.h"

#include "game/data/Catalogue.h"
#include "game/foundation/Stored.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/DragHint.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/scenes/Theme.h"
#include "game/scenes/camp/ChestProp.h"
#include "game/scenes/camp/Doors.h"
#include "game/scenes/camp/GearPanel.h"
#include "game/scenes/camp/GearPiece.h"

namespace Telvaro {

namespace {

// Shared by the chest, the deck and the hint's caption, so the three move together.
constexpr float ChestY = -1.8f;
// The caption is drawn at 60, the likeness of the gear at 61 and the hand at 62, so the hand
// always covers what it drags.
constexpr int HintOrder = 60;

void AddDragHint(Node& parent, const ChestManager& deck, const Loadout& door) {
    Node& node = parent.AddChild("DragHint");
    auto& hint = node.Add<DragHint>();
    hint.m_ChestManager = &deck;
    hint.m_Loadout = &door;
    hint.m_Caption = &AddWorldLabel(node, {.name = "Caption",
                                           .text = "Drag gear into its matching cell.\n"
                                                   "<color=#ffe680>Two of a kind merge!</color>",
                                           .style = Theme::Body.Sized(48),
                                           .at = {0, ChestY - 0.02f},
                                           .order = HintOrder});
    // The likeness and the hand are both children of the pointer, so moving that one node carries
    // them together.
    hint.m_Pointer = &node.AddChild("Pointer");
    hint.m_Likeness = &AddSprite(*hint.m_Pointer, {.name = "Likeness", .order = HintOrder + 1});
    hint.m_Hand = &AddSprite(
        *hint.m_Pointer,
        {.name = "Hand", .sprite = "icons/hand", .at = {0.06f, -0.05f}, .scale = 1.3f, .order = HintOrder + 2});
    hint.m_Hand->GetNode().LocalAngles.z = 40;
}

}  // namespace

ChestManager& BuildCamp(Node& parent, PreBattleUi& preBattleUi) {
    LoadoutsManager& doors = BuildDoors(parent);
    doors.m_PreBattleUi = &preBattleUi;
    BuildGearPanel(parent);

    auto& manager = parent.AddChild("Deck", {0, ChestY, 0}).Add<ChestManager>();
    manager.m_Chest = &BuildChest(parent, ChestY);
    manager.m_GearDb = &GetCatalogue().GearDatabase;
    manager.m_GearTemplate = BuildGearPiece;
    manager.m_PreBattleUi = &preBattleUi;
    manager.m_EquipmentPosY = 0.48f;
    manager.m_EquipmentXDistance = 0.5f;
    manager.m_MaxDeckWidth = 2.2f;
    manager.m_EquipmentTakeOutSound = "gear_take_out";

    // The loadout is dereferenced unchecked, which relies on `BuildDoors` having made at least one
    // door.
    if (Stored::LevelNumber() == 1) AddDragHint(parent, manager, *doors.GetNode().GetInChildren<Loadout>());
    return manager;
}

}  // namespace Telvaro
