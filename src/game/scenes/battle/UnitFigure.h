#pragma once

#include <vector>

#include "game/foundation/Prelude.h"
#include "game/scenes/battle/UnitClips.h"

namespace Telvaro {

/// A unit's sheet, put together as a jointed puppet that idles. It serves wherever a unit is shown in the world.
struct UnitFigure {
    SpriteLibrary* Library = nullptr;
    Engine::Animator* Animator = nullptr;
    /// The drawn parts, without the shadow.
    std::vector<SpriteRenderer*> Renderers;
    /// Between the hand and the figure's own weapon, and left alone by the clips. Null without such a weapon.
    Node* Aim = nullptr;
    /// What the drawing covers, in world units from between the feet.
    Engine::Rect Bounds;

    /// Null if the sheet has no such part.
    Node* At(Joint joint) const { return Animator->m_Joints[static_cast<std::size_t>(joint)]; }
};

/// Builds the figure and its shadow under `unit`, which becomes their sorting group. The parts take
/// sorting orders ten apart, which leaves room for gear between them.
UnitFigure AddFigure(Node& unit, const SpriteLibraryAsset& sheet, Clips clips);

}  // namespace Telvaro
