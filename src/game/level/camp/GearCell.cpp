/*
 * Decides what a dropped piece does to this cell: settle back, bounce off, fill it, merge or swap.
 * `AssignGear` and `UnassignGear` change the occupant and refresh the tooltip, while the drop
 * paths keep the manager's deck and queue in step. A soldier who touches an equipped cell gets its
 * gear after a short delay.
 */
#include "game/level/camp/GearCell.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/GearDataSo.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterEquipper.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/Loadout.h"
#include "game/level/camp/LoadoutToolTip.h"
#include "game/level/effects/FxManager.h"
#include "game/level/flow/GameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

namespace {

constexpr float EquipDelay = 0.4f;
constexpr float NightAlpha = 0.15f;

}  // namespace

void GearCell::OnFirstFrame() {
    GameManager::Instance->OnPreBattleEnd.Subscribe(this, &GearCell::HideInfo);
    GameManager::Instance->OnPreBattleStart.Subscribe(this, &GearCell::ShowInfo);
    m_Collider->OnTriggerEnter.Subscribe(this, &GearCell::OnTriggerEnter);
    ShowInfo();
    ResetMark();
}

void GearCell::DropGear(Gear& gear) {
    // Comes before the test for equal types, which a piece would pass against itself.
    if (IsSameGear(gear)) {
        ResetMark();
        gear.MoveTo(GetNode().Position(), true, false);
        return;
    }
    if (!IsCompatibleWith(gear.GearData->BuffType)) {
        // Goes to the deck even if it was lifted from another cell.
        gear.BackToDeck();
        Tween::PunchLocalPosition(GetNode(), {0.2f, 0, 0}, 0.3f);
        return;
    }

    if (!_currentGear) {
        AssignGear(gear);
        ChestManager::Instance->RemoveFromDeck(gear);
        HapticManager::Play(1);
    } else if (_currentGear->GearType == gear.GearType) {
        Merge(gear);
    } else {
        Swap(gear);
    }
}

void GearCell::Merge(Gear& gear) {
    // One level up, whatever the level of the dropped piece: a 2 in the cell becomes 3 with a 1
    // and with a 2 alike.
    _currentGear->LevelUp();
    // Levelling up dresses the piece anew and brings back the tier's backing, which this hides
    // again.
    _currentGear->OnCellAssign(*this);
    Loadout->ToolTip->ShowInfo(true);

    gear.GetNode().SetActive(false);
    ChestManager::Instance->RemoveFromDeck(gear);
    // The used piece joins the back of the queue and can come out of a later chest.
    ChestManager::Instance->EnqueueGear(gear);
    HapticManager::Play(1);
    AudioManager::Play(m_MergeSound);
}

void GearCell::Swap(Gear& gear) {
    // The new piece leaves the deck before the old one joins it, so the row is never longer than
    // before.
    ChestManager::Instance->RemoveFromDeck(gear);
    ChestManager::Instance->AddToDeck(*_currentGear);
    // Has to come before the assignment, because it empties the cell and gives the old piece its
    // deck look.
    UnassignGear();
    AssignGear(gear);
    HapticManager::Play(1);
}

void GearCell::AssignGear(Gear& gear) {
    // Checked here as well, because a cancelled drag comes straight to this method.
    if (!IsCompatibleWith(gear.GearData->BuffType)) return;
    _currentGear = &gear;
    gear.MoveTo(GetNode().Position(), true, false);
    gear.OnCellAssign(*this);
    Loadout->ToolTip->ShowInfo(true);
    ResetMark();
    AudioManager::Play(m_GearAssignSound);
}

void GearCell::UnassignGear() {
    // An empty cell is accepted, and still refreshes the tooltip.
    if (_currentGear) _currentGear->FreeCell(*this);
    _currentGear = nullptr;
    Loadout->ToolTip->ShowInfo(true);
}

void GearCell::MarkForDrop(bool isValid) {
    m_DropOutline->GetNode().SetActive(isValid);
}

void GearCell::ShowInfo() {
    // The cells of a locked loadout show no background.
    m_BgSprite->GetNode().SetActive(!Loadout->IsLocked);
    m_BgSprite->m_Color.a = 1;
}

void GearCell::HideInfo() {
    m_BgSprite->m_Color.a = NightAlpha;
}

void GearCell::ToggleCollider(bool flag) {
    m_Collider->SetEnabled(flag);
}

void GearCell::OnPointerUp(const Engine::PointerEvent& touch) {
    // A tap on an empty cell shows nothing.
    if (IsEquipped() && !touch.Cancelled) Loadout->ToolTip->ShowInfo(false);
}

void GearCell::OnTriggerEnter(BoxCollider& other) {
    if (!IsEquipped()) return;
    Character* soldier = CharacterSpawner::GetCharacterById(other.GetNode().Id(), true);
    // Something other than a known soldier may touch the cell.
    if (!soldier) return;

    Tween::Delay(soldier->CurrentLife(), EquipDelay, [this, soldier] {
        // The cell may have been emptied during the delay. If its piece was exchanged, the soldier
        // gets the one that lies there now.
        if (!IsEquipped()) return;
        soldier->CharacterEquipper->EquipGear(*_currentGear);
        FxManager::Instance->PlayItemSparkleParticle(GetNode().Position());
        AudioManager::Play(m_GearPickSound);
    });
}

}  // namespace Telvaro
