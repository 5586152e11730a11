#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class ChestManager;
class Gear;
class GearCell;
class Loadout;

/// Shows a new player what gear is for: while a piece of the deck fits an empty cell, a hand keeps dragging it there.
class DragHint : public Component {
public:
    const ChestManager* m_ChestManager = nullptr;
    /// The door whose cells the hand goes to.
    const Loadout* m_Loadout = nullptr;
    Label* m_Caption = nullptr;
    /// Carries the hand and the likeness of the piece.
    Node* m_Pointer = nullptr;
    SpriteRenderer* m_Hand = nullptr;
    SpriteRenderer* m_Likeness = nullptr;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    const GearCell* FindEmptyCellFor(const Gear& gear) const;
    const Gear* FindPieceToPlace() const;
    void Demonstrate(const Gear& gear, const GearCell& cell);
    void Hide();

    std::vector<Gear*> _pieces;
    Sequence _demonstration;
};

}  // namespace Telvaro
