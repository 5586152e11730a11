/*
 * Builds one gear piece: a root node with the Gear component, its sorting group and its collider,
 * and child sprites and labels that Gear reaches through pointers. The frame, the icon and both
 * texts are left without content here, which makes the result a blank template.
 */
#include "game/scenes/camp/GearPiece.h"

#include <fmt/format.h>

#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/Catalogue.h"
#include "game/level/camp/Gear.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

namespace {

/// Over the fences, which a long deck reaches, and under the soldiers.
constexpr int PieceOrder = -2;
/// Where the frames have their pivot: shrunk towards it, a frame becomes the tier badge of a placed piece.
constexpr Vec2 FrameCorner = Vec2(-70, 70) / Engine::PixelsPerUnit;

}  // namespace

Gear& BuildGearPiece(Node& parent) {
    // The count is taken before the child is added, so an empty parent gives "Gear1". Any other
    // child of the parent would shift the numbers.
    Node& node = parent.AddChild(fmt::format("Gear{}", parent.Children().size() + 1));
    auto& gear = node.Add<Gear>();
    gear.m_GearDb = &GetCatalogue().GearDatabase;
    gear.m_GearClickSound = "gear_click";
    gear.m_BackToDeckSound = "gear_back";
    // The group sorts the piece as one unit at PieceOrder. The orders 1 to 4 below then just stack
    // frame, icon, tier plate and texts within the piece.
    gear.m_SortingGroup = &node.Add<Engine::SortingGroup>();
    gear.m_SortingGroup->m_SortingOrder = PieceOrder;
    gear.m_Collider = &node.Add<BoxCollider>();
    gear.m_Collider->m_Size = {0.48f, 0.5f};

    gear.m_GearPickupIndicator = &AddSprite(node, {.name = "Indicator", .sprite = "camp/pickup_indicator"});
    gear.m_BgSprite = &AddSprite(node, {.name = "Frame", .at = FrameCorner, .order = 1});
    gear.m_GearSprite = &AddSprite(node, {.name = "Icon", .order = 2});
    gear.m_TierBg = &AddSprite(node, {.name = "Tier", .sprite = "camp/tier_plate", .at = {0, -0.25f}, .order = 3});
    // Hangs from the tier plate, so it moves and scales with it, whereas the stack text hangs from
    // the piece itself.
    gear.m_TierText =
        &AddWorldLabel(gear.m_TierBg->GetNode(), {.style = Theme::Caption.Sized(32), .at = {0, 0.005f}, .order = 4});
    gear.m_StackText = &AddWorldLabel(node, {.name = "Stack",
                                             .style = Theme::Body.Tinted(Theme::GoldLight),
                                             .at = {0.21f, -0.15f},
                                             .align = Engine::TextAlign::Right,
                                             .order = 4});
    return gear;
}

}  // namespace Telvaro
