/*
 * Runs a gear piece from its dressing in `Setup` through flights, drags and drops. Touches lift it
 * and carry it along; on release it goes to the cell beneath, whose `DropGear` decides its fate,
 * or back to the deck. `_isBlocked` refuses touches in flight and `_isNight` outside the camp
 * phase, while `_isHeld` marks a running drag. Lifting clears the cell at once, so `_homeCell`
 * keeps the way back for a cancelled drag.
 */
#include "game/level/camp/Gear.h"

#include <fmt/format.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "game/data/GearDb.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/GearTooltip.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/level/effects/FxManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/GameManager.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

namespace {

constexpr float MoveDuration = 0.3f;
constexpr float Lift = 0.2f;
constexpr float HeldScale = 0.9f;
constexpr int HeldSortingOrder = 500;
constexpr float FrameScaleInCell = 0.2f;

GearCell* CellAt(Vec2 point) {
    // The mask lets only the cells' layer answer, and the box's node id leads to its cell. Null
    // where there is no box.
    const BoxCollider* box = Engine::GetPhysics().OverlapPoint(point, Engine::MaskOf(GearCell::Layer));
    return box ? LoadoutsManager::Instance->GetGearCellById(box->GetNode().Id()) : nullptr;
}

}  // namespace

void Gear::OnCreate() {
    // The look of the template is noted before anything changes it, because leaving a cell or
    // ending a drag restores it.
    _defaultSortingOrder = m_SortingGroup->m_SortingOrder;
    _bgSpriteScale = m_BgSprite->GetNode().LocalScale;
    _tierBgScale = m_TierBg->GetNode().LocalScale;
    GetNode().SetActive(false);
}

void Gear::OnFirstFrame() {
    // The camp's events govern picking up and the frame, whereas the combat's events govern the
    // collider.
    GameManager::Instance->OnPreBattleEnd.Subscribe(this, &Gear::OnCombatEntry);
    GameManager::Instance->OnPreBattleStart.Subscribe(this, &Gear::OnCombatExit);
    CombatManager::Instance->OnCombatStart.Subscribe(this, &Gear::DisableCollider);
    CombatManager::Instance->OnCombatEnd.Subscribe(this, &Gear::EnableCollider);
}

void Gear::Setup(const GearDataSo& gearData, int level, bool levelingUp) {
    GearData = &gearData;
    GearType = gearData.GearType;
    Level = level;

    m_GearPickupIndicator->m_Color.a = 0;
    // Kept, because entering and leaving a cell both set the icon back to it.
    _mainIconScale = {gearData.SlotImageScale, 0};
    m_GearSprite->m_Sprite = gearData.GearIcon;
    m_GearSprite->GetNode().LocalPosition = {gearData.SlotPositionOffset, 0};
    m_GearSprite->GetNode().LocalScale = _mainIconScale;
    m_TierBg->GetNode().LocalScale = _tierBgScale;
    // A piece of level 3 reads x3 in a cell, but gets no text when it is dealt to the deck.
    m_StackText->m_Text = level >= 2 && _isInCell ? fmt::format("x{}", level) : "";

    const TierInfo& tier = m_GearDb->GetTierAccent(gearData.GearTier);
    m_BgSprite->m_Sprite = tier.FrameSprite;
    m_TierBg->m_Color = tier.PrimaryAccentColor;
    m_TierText->m_Text = tier.TierName;

    _isBlocked = false;
    // A piece that levels up keeps the active state it has.
    if (!levelingUp) GetNode().SetActive(true);
}

void Gear::LevelUp() {
    Setup(*GearData, Level + 1, true);
    FxManager::Instance->PlayItemSparkleParticle(GetNode().Position());
}

int Gear::GetBuffAmount() const {
    return GearData->GetBuffByLevel(Level);
}

float Gear::MoveTo(Vec3 worldPosition, bool animate, bool deactivate) {
    if (!animate) {
        GetNode().SetPosition(worldPosition);
        if (deactivate) GetNode().SetActive(false);
        return 0;
    }
    _isBlocked = true;
    // Two flights at once would pull the piece to different places, so the newest replaces the one
    // before.
    _moveTween.Stop();
    _moveTween = Tween::Position(GetNode(), worldPosition, MoveDuration).OnComplete([this, deactivate] {
        _isBlocked = false;
        if (deactivate) GetNode().SetActive(false);
    });
    return MoveDuration;
}

void Gear::MoveToDeckSlot(int slot, Vec3 worldPosition) {
    // With a default order of 10, slot 2 gets 12.
    m_SortingGroup->m_SortingOrder = _defaultSortingOrder + slot;
    MoveTo(worldPosition, true, false);
}

void Gear::BackToDeck() {
    m_StackText->m_Color.a = 0;
    AudioManager::Play(m_BackToDeckSound);
    // The cell lets go before the deck takes the piece, so that the two never claim it together.
    LoadoutsManager::Instance->ClearCellForThisGear(*this);
    ChestManager::Instance->AddToDeck(*this);
    Tween::Scale(m_TierBg->GetNode(), _tierBgScale, 0.1f).Eased(Ease::InSine);
}

void Gear::OnCellAssign(GearCell& cell) {
    _homeCell = &cell;
    _isInCell = true;
    m_GearPickupIndicator->m_Color.a = 0;
    // The frame shrinks to a fifth and the tier's backing vanishes, while the icon keeps its full
    // size.
    m_BgSprite->GetNode().SetScale(FrameScaleInCell);
    m_GearSprite->GetNode().LocalScale = _mainIconScale;
    m_TierBg->GetNode().SetScale(0);
}

void Gear::FreeCell(GearCell&) {
    // `_homeCell` stays set, because a piece lifted from its cell may still have to return there.
    _isInCell = false;
    m_GearPickupIndicator->m_Color.a = 0;
    m_BgSprite->GetNode().LocalScale = _bgSpriteScale;
    m_GearSprite->GetNode().LocalScale = _mainIconScale;
    m_TierBg->GetNode().LocalScale = _tierBgScale;
}

void Gear::ShowOrHideBg() {
    // A toggle: a second call undoes the first.
    m_BgSprite->SetEnabled(!m_BgSprite->IsEnabled());
}

void Gear::OnPointerDown(const Engine::PointerEvent& touch) {
    // The distance to the finger is kept, so the piece doesn't jump to it. A piece at (1, 1)
    // touched at (0.8, 0.9) gives a grip of (0.2, 0.1), and with the lift an offset of (0.2, 0.3).
    if (CanBePickedUp()) OnPickUp(GetNode().Position() - GetWorldPositionFromScreen(touch.Position));
}

void Gear::OnDrag(const Engine::PointerEvent& touch) {
    // A finger that came down on the piece in flight takes it once it has landed.
    if (!_isHeld && CanBePickedUp()) OnPickUp({});
    if (!_isHeld) return;

    LoadoutsManager::Instance->LightUpCells(GearData->BuffType);
    GetNode().SetPosition(GetWorldPositionFromScreen(touch.Position) + _offset);
    Color& indicator = m_GearPickupIndicator->m_Color;
    // The colour goes by the piece's own position, which is also the first place that a release
    // tries.
    if (const GearCell* cell = CellAt(GetNode().Position())) {
        indicator = cell->IsCompatibleWith(GearData->BuffType) ? Colors::Green : Colors::Red;
    } else {
        indicator = Colors::White;
    }
}

void Gear::OnPointerUp(const Engine::PointerEvent& touch) {
    // This ends the hold, so the check below returns and the touch doesn't count as a drop.
    if (touch.Cancelled) CancelDrag();
    if (!_isHeld) return;

    // Ends the hold before the piece finds its place, since the deck doesn't move held pieces to
    // their slots.
    OnDrop();
    GearCell* cell = CellAt(GetNode().Position());
    // The piece floats off the finger by the offset, so a finger on the cell's edge may hit what
    // the piece misses.
    if (!cell) cell = CellAt(GetWorldPositionFromScreen(touch.Position));
    if (cell) {
        cell->DropGear(*this);
    } else {
        BackToDeck();
    }
}

void Gear::CancelDrag() {
    if (!_isHeld) return;
    OnDrop();
    if (_homeCell) {
        // Assigned directly, without the choice between merging and swapping that a drop makes.
        _homeCell->AssignGear(*this);
    } else {
        BackToDeck();
    }
}

bool Gear::CanBePickedUp() const {
    return !_isBlocked && !_isNight && GetNode().IsActive();
}

void Gear::OnPickUp(Vec3 grip) {
    AudioManager::Play(m_GearClickSound);
    _isHeld = true;
    // A piece from the deck may still remember a cell of an earlier stay. This has to be settled
    // before the cell is cleared below, which ends `_isInCell`.
    if (!_isInCell) _homeCell = nullptr;
    _offset = grip + Vec3(0, Lift, 0);
    GetNode().SetPosition(GetNode().Position() + Vec3(0, Lift, 0));

    LoadoutsManager& loadouts = *LoadoutsManager::Instance;
    loadouts.LightUpCells(GearData->BuffType);
    loadouts.ClearCellForThisGear(*this);
    // Refreshed after the clearing, so that the figures no longer include the lifted piece.
    loadouts.RefreshInfo();
    GearTooltip::ShowGearToolTip(*this);

    // Last, because leaving a cell gives the piece its look of the deck.
    Tween::Scale(GetNode(), HeldScale, 0.1f);
    m_SortingGroup->m_SortingOrder = HeldSortingOrder;
    m_StackText->m_Color.a = 0;
    m_GearPickupIndicator->m_Color.a = 1;
    m_TierBg->GetNode().SetScale(0);
}

void Gear::OnDrop() {
    _isHeld = false;
    GearTooltip::HideToolTip();
    LoadoutsManager::Instance->LightUpCells(BuffType::None);
    LoadoutsManager::Instance->RefreshInfo();

    Tween::Scale(GetNode(), 1, 0.1f);
    m_SortingGroup->m_SortingOrder = _defaultSortingOrder;
    m_GearPickupIndicator->m_Color.a = 0;
    // For a piece in a cell; `BackToDeck`, which runs later, hides the text again.
    m_StackText->m_Color.a = 1;
}

Vec3 Gear::GetWorldPositionFromScreen(Vec2 screenPosition) const {
    // The camera's distance follows the screen's shape, which may change at any time.
    return GameManager::Instance->MainCamera->ScreenToPlane(screenPosition);
}

void Gear::OnCombatEntry() {
    // Puts a held piece back, so no drag goes on into the night.
    CancelDrag();
    _isNight = true;
    m_BgSprite->m_Color.a = 0;
    m_GearPickupIndicator->m_Color.a = 0;
}

void Gear::OnCombatExit() {
    _isNight = false;
    m_BgSprite->m_Color.a = 1;
}

void Gear::DisableCollider() {
    m_Collider->SetEnabled(false);
}

void Gear::EnableCollider() {
    m_Collider->SetEnabled(true);
}

}  // namespace Telvaro
