/*
 * Builds a row of doors, each with a loadout at its centre and everything else as children of it.
 * A door gets a waiting soldier that fills up as progress, a leaf with lock and label, three gear
 * cells and a tooltip. The parts are linked by pointers set here: the loadout knows its progress,
 * particles and leaf, while the cells and the tooltip point back to the loadout. Depth is set by a
 * few base orders with small steps added to them.
 */
#include "game/scenes/camp/Doors.h"

#include <array>

#include <fmt/format.h>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutToolTip.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/level/camp/SpriteProgress.h"
#include "game/scenes/Theme.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

namespace {

// One door is built for each entry. They stand 0.7 apart, so cell boxes 0.62 wide leave a gap of
// 0.08 between neighbouring doors.
constexpr std::array DoorXs{-1.05f, -0.35f, 0.35f, 1.05f};
/// A loadout stands in the middle of its arch; the heights below are measured from there.
constexpr float ArchY = 1.4f;
// Counted from the arch, so soldiers appear at 1.4 - 0.2 = 1.2 in the parent's space.
constexpr float SpawnY = -0.2f;
constexpr float TooltipY = -1.94f;

// From back to front: leaf and soldier from -24 to -22, the tooltip's rays at -16, the slabs at
// -15, their outlines at -14, the torchlight at -13 and the tooltip's plate at 20. A new layer has
// to fit into these gaps.
constexpr int DoorOrder = -24;
constexpr int CellOrder = -15;
constexpr int TooltipOrder = 20;

// What sets one cell of a door apart from the others. `Name` is added to the door's name, and `Y`
// counts from the loadout.
struct CellKind {
    std::string_view Name;
    std::string_view Picture;
    BuffType Intake;
    float Y;
};

// The rows are 0.5 apart and a cell's box is 0.49 high, so the boxes of one door do not overlap.
// The first row's height also places the day label on the leaf.
constexpr std::array<CellKind, 3> CellKinds{{{"Offense", "camp/cell_offense", BuffType::Offense, -0.55f},
                                             {"Defense", "camp/cell_defense", BuffType::Defense, -1.05f},
                                             {"Special", "camp/cell_special", BuffType::Special, -1.55f}}};

void AddCell(Loadout& loadout, const CellKind& kind) {
    Node& door = loadout.GetNode();
    // Gives names such as "Door1Offense", which stay distinct across the doors.
    Node& node = door.AddChild(fmt::format("{}{}", door.Name, kind.Name), {0, kind.Y, 0});
    node.Layer = GearCell::Layer;
    auto& cell = node.Add<GearCell>();
    cell.Loadout = &loadout;
    cell.m_BuffIntake = kind.Intake;
    cell.m_GearPickSound = "gear_pick";
    cell.m_GearAssignSound = "gear_assign";
    cell.m_MergeSound = "gear_merge";

    // Generous to a finger, yet clear of the soldiers of the next door and of those on the path below.
    cell.m_Collider = &node.Add<BoxCollider>();
    cell.m_Collider->m_Size = {0.62f, 0.49f};
    // The mask holds just the layer that friendly units are given when they are built.
    cell.m_Collider->m_TriggerMask = Engine::MaskOf(UnitLayers::Of(true));

    cell.m_BgSprite = &AddSprite(node, {.name = "Slab", .sprite = kind.Picture, .order = CellOrder});
    cell.m_DropOutline = &AddSprite(node, {.name = "Outline", .sprite = "camp/drop_outline", .order = CellOrder + 1});
}

/// The lock and the label are the leaf's children, and go with it.
void AddLeaf(Loadout& loadout) {
    loadout.m_DoorSprite = &AddSprite(loadout.GetNode(), {.name = "Leaf", .sprite = "camp/door", .order = DoorOrder});
    Node& leaf = loadout.m_DoorSprite->GetNode();
    loadout.m_DoorLockIcon = &AddSprite(leaf, {.name = "Lock", .sprite = "camp/lock", .order = DoorOrder + 1});
    // Drawn at the slabs' order, which puts it in front of both the leaf and the lock.
    loadout.m_DayUnlockText = &AddWorldLabel(
        leaf, {.name = "Day", .style = Theme::Body.Sized(48), .at = {0, CellKinds[0].Y}, .order = CellOrder});
}

// Lays two sprites of the same scale on one spot, a tinted shade behind and a fill in front that
// is cut vertically, so the soldier can fill up over his own silhouette. Neither has a picture
// yet; both need the same one to match.
SpriteProgress& AddWaitingSoldier(Node& door) {
    constexpr float Scale = 0.9f;
    Node& node = door.AddChild("Troop", {0, -0.225f, 0});
    auto& progress = node.Add<SpriteProgress>();
    progress.m_OuterProgress = &AddSprite(
        node, {.name = "Shade", .color = Theme::PlumLight.WithAlpha(0.6f), .scale = Scale, .order = DoorOrder});
    progress.m_InnerProgress = &AddSprite(node, {.name = "Fill", .scale = Scale, .order = DoorOrder + 1});
    progress.m_InnerProgress->m_FillAxis = Engine::Axis::Vertical;

    progress.m_GlowImage = &AddSprite(node, {.name = "Glow",
                                             .sprite = "fx/glow",
                                             .color = Theme::GoldLight.WithAlpha(0.4f),
                                             .size = Vec2(0.34f, 0.14f),
                                             .order = DoorOrder + 2});
    progress.m_GlowTransform = &progress.m_GlowImage->GetNode();
    // The glow's heights are in the soldier's space, so it can travel with the edge of the fill.
    progress.m_GlowStartY = 0.03f;
    progress.m_GlowEndY = 0.36f;
    progress.m_Duration = 1.2f;
    progress.m_FadeInsertTime = 0.4f;
    progress.m_Interval = 1.4f;
    return progress;
}

// Makes one line of the tooltip: icon on the left, number in the middle, arrow on the right. The
// arrow is made ahead of the result because it has to be turned first.
TooltipInfo AddValue(Node& plate, const std::string& name, std::string_view icon, float y) {
    Node& holder = plate.AddChild(name, {0, y, 0});
    SpriteRenderer& arrow = AddSprite(holder, {.name = "Arrow", .sprite = "camp/arrow", .at = {0.205f, 0}, .order = 2});
    // Turned upright, so that mirroring it points it down.
    arrow.GetNode().LocalAngles.z = 90;
    return {
        .Holder = &holder,
        .BaseStatValueText = &AddWorldLabel(holder, {.style = Theme::Body.Sized(40), .at = {0.015f, 0}, .order = 2}),
        .ArrowIcon = &arrow,
        .MainIcon = &AddSprite(holder, {.sprite = icon, .at = {-0.19f, 0}, .scale = 0.42f, .order = 2})};
}

// The rays hang beside the plate and not under it. Inside the plate's sorting group they would be
// drawn with it at 20; outside, they stay at -16, behind the cells.
void AddTooltip(Loadout& loadout) {
    Node& node = loadout.GetNode().AddChild("Tooltip", {0, TooltipY, 0});
    auto& tooltip = node.Add<LoadoutToolTip>();
    tooltip.m_Loadout = &loadout;
    tooltip.m_MeleeIcon = Art("icons/sword");
    tooltip.m_RangeIcon = Art("icons/bow");

    Node& plate = node.AddChild("Plate");
    plate.Add<Engine::SortingGroup>().m_SortingOrder = TooltipOrder;
    tooltip.m_TooltipParent = &plate;
    tooltip.m_GodRay = &AddParticles(
        node,
        {.name = "Rays", .recipe = Particles::Rays(150), .color = Theme::GoldLight, .sortingOrder = CellOrder - 1});
    AddSprite(plate, {.sprite = "camp/tooltip_plate", .size = Vec2(0.62f, 0.32f), .order = 1});
    // The two lines lie 0.062 above and below the middle of a plate 0.32 high.
    tooltip.m_AttackInfo = AddValue(plate, "Attack", "icons/sword", 0.062f);
    tooltip.m_DefInfo = AddValue(plate, "Health", "icons/heart", -0.062f);
}

// The number in the name comes from the children already there, so the first door is "Door1". This
// holds only while the parent has nothing but doors, which is why `BuildDoors` makes a node for
// them alone.
void AddDoor(Node& parent, float x) {
    Node& node = parent.AddChild(fmt::format("Door{}", parent.Children().size() + 1), {x, ArchY, 0});
    auto& loadout = node.Add<Loadout>();
    loadout.m_SpawnPosOffset = {0, SpawnY, 0};
    loadout.m_SpawnDelay = GetCatalogue().Rules.SpawnDelay;
    loadout.m_ProgressImage = &AddWaitingSoldier(node);
    loadout.m_Particle = &AddParticles(
        node,
        {.name = "Torchlight", .recipe = Particles::DoorGlow(), .at = {0, -0.23f}, .sortingOrder = CellOrder + 2});
    AddLeaf(loadout);
    for (const CellKind& kind : CellKinds) AddCell(loadout, kind);
    AddTooltip(loadout);
}

}  // namespace

// The doors become children of the manager's own node, so a caller can reach a loadout by
// searching down from the manager that is returned.
LoadoutsManager& BuildDoors(Node& parent) {
    Node& node = parent.AddChild("Doors");
    auto& manager = node.Add<LoadoutsManager>();
    for (const float x : DoorXs) AddDoor(node, x);
    return manager;
}

}  // namespace Telvaro
