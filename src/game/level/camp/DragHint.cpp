/*
 * Looks every frame for a deck piece that fits an empty cell of the loadout, and replays the
 * demonstration for as long as there is one. The search also gives up while a piece is held, and
 * then everything is hidden at once.
 */
#include "game/level/camp/DragHint.h"

#include <algorithm>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/GearDataSo.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/Loadout.h"

namespace Telvaro {

void DragHint::OnFirstFrame() {
    // The drag check needs this list because a piece lifted from a cell is not in the deck.
    _pieces = m_ChestManager->GetNode().GetAllInChildren<Gear>();
}

void DragHint::OnFrame() {
    const Gear* gear = FindPieceToPlace();
    if (!gear) {
        Hide();
    } else if (!_demonstration.IsAlive()) {
        // The cell exists, because the search returns only pieces for which it has just found one.
        Demonstrate(*gear, *FindEmptyCellFor(*gear));
    }
}

const GearCell* DragHint::FindEmptyCellFor(const Gear& gear) const {
    for (const GearCell* cell : m_Loadout->GetGearCells()) {
        if (!cell->IsEquipped() && cell->IsCompatibleWith(gear.GearData->BuffType)) return cell;
    }
    return nullptr;
}

const Gear* DragHint::FindPieceToPlace() const {
    for (const Gear* gear : m_ChestManager->Deck()) {
        if (!FindEmptyCellFor(*gear)) continue;
        const bool isDragging =
            std::any_of(_pieces.begin(), _pieces.end(), [](const Gear* piece) { return piece->IsHeld(); });
        return isDragging ? nullptr : gear;
    }
    return nullptr;
}

void DragHint::Demonstrate(const Gear& gear, const GearCell& cell) {
    m_Likeness->m_Sprite = gear.GearData->GearIcon;
    m_Likeness->GetNode().LocalScale = {gear.GearData->SlotImageScale, 1};
    // The piece's position is read after the first wait, when it may have moved on to its slot,
    // but the cell's is read now. The caption has no fade at the end, so it stays lit between runs
    // until `Hide`. One run lasts 2.9 in all.
    _demonstration = NewSequence()
                         .Wait(0.8f)
                         .Call([this, &gear] { m_Pointer->SetPosition(gear.GetNode().Position()); })
                         .Then(Tween::Alpha(*m_Hand, 1, 0.25f))
                         .With(Tween::Alpha(*m_Caption, 1, 0.25f))
                         .Then(Tween::Alpha(*m_Likeness, 0.85f, 0.2f))
                         .Then(Tween::Position(*m_Pointer, cell.GetNode().Position(), 1).Eased(Ease::InOutSine))
                         .Wait(0.4f)
                         .Then(Tween::Alpha(*m_Hand, 0, 0.25f))
                         .With(Tween::Alpha(*m_Likeness, 0, 0.25f));
}

void DragHint::Hide() {
    // Stopped first, or a running fade would raise the alpha again.
    _demonstration.Stop();
    m_Caption->m_Color.a = m_Hand->m_Color.a = m_Likeness->m_Color.a = 0;
}

}  // namespace Telvaro
