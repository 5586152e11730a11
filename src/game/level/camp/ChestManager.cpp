/*
 * Moves gear pieces between the queue of free ones and the deck. An opened chest takes pieces from
 * the front of the queue, dresses them and lets `RearrangeDeck` fly them to their slots; hiding
 * the chest sends the deck to the back of the queue. A piece that lies in a cell is in neither
 * list. The screen's buttons are off from the moment a chest is called until its gear is dealt.
 */
#include "game/level/camp/ChestManager.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "game/data/ChestProgressionSo.h"
#include "game/data/GearDb.h"
#include "game/foundation/Stored.h"
#include "game/level/camp/Chest.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/level/screens/PreBattleUi.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

namespace {

constexpr std::size_t MaxGearsPerChest = 4;
constexpr float RerollPause = 0.501f;

/// A player who keeps failing a level starts to find gear above level 1.
int RollLevel() {
    // Up to 5 tries the limit is 1; 6 tries make it 2, and from 15 on it stays at 5.
    const int limit = std::min(Stored::TryCount(1) / 3, 5);
    return limit <= 1 ? 1 : Random::Range(1, limit);
}

}  // namespace

void ChestManager::OnCreate() {
    Instance = this;
    for (int i = 0; i < PieceCount; ++i) EnqueueGear(Engine::GetWorld().Instantiate(m_GearTemplate, GetNode()));
}

void ChestManager::OnFirstFrame() {
    m_Chest->OnChestOpen.Subscribe(this, &ChestManager::TakeOutEquipments);
}

void ChestManager::BringChest() {
    m_Chest->MoveToCenter();
    m_PreBattleUi->SetButtonState(false);
}

float ChestManager::HideChest() {
    // A cancelled drag rearranges the whole deck, which would call back pieces already on their
    // way to the chest. So every drag ends before the first flight starts.
    for (Gear* gear : _gearsInDeck) gear->CancelDrag();

    float duration = 0;
    for (Gear* gear : _gearsInDeck) {
        EnqueueGear(*gear);
        // The flights all last equally long, so the last one speaks for all. An empty deck returns
        // 0.
        duration = gear->MoveTo(m_Chest->GetNode().Position(), true, true);
    }
    _gearsInDeck.clear();
    return duration;
}

void ChestManager::ReplaceChest() {
    m_PreBattleUi->SetButtonState(false);
    Delay(HideChest() + RerollPause, [this] { BringChest(); });
}

void ChestManager::EnqueueGear(Gear& gear) {
    _equipmentPool.push_back(&gear);
}

void ChestManager::AddToDeck(Gear& gear) {
    // A piece dragged out of the deck stays listed until a cell takes it, so on its return it
    // keeps its slot and is not added twice.
    if (std::count(_gearsInDeck.begin(), _gearsInDeck.end(), &gear) == 0) _gearsInDeck.push_back(&gear);
    RearrangeDeck();
}

void ChestManager::RemoveFromDeck(Gear& gear) {
    std::erase(_gearsInDeck, &gear);
    RearrangeDeck();
}

void ChestManager::TakeOutEquipments() {
    AudioManager::Play(m_EquipmentTakeOutSound);
    LoadoutsManager::Instance->RefreshInfo();

    const ProgressionManager& progression = *ProgressionManager::Instance;
    const std::vector<GearType> types =
        progression.GetChestProgression().GetGearsByWaveIndex(progression.GetWaveIndex());
    for (std::size_t i = 0; i < std::min(types.size(), MaxGearsPerChest) && !_equipmentPool.empty(); ++i) {
        const GearDataSo* data = m_GearDb->GetGearDataByType(types[i]);
        // An unknown type is skipped before a piece leaves the queue, so none is lost.
        if (!data) {
            Engine::Log::Error("The chest holds gear {}, which the catalogue lacks", static_cast<int>(types[i]));
            continue;
        }
        Gear& gear = *_equipmentPool.front();
        _equipmentPool.pop_front();
        gear.Setup(*data, RollLevel(), false);
        // Put at the chest without a flight, so that the rearranging below makes it fly out from
        // there.
        gear.MoveTo(m_Chest->GetNode().Position(), false, false);
        _gearsInDeck.push_back(&gear);
    }
    RearrangeDeck();
    m_PreBattleUi->SetButtonState(true);
}

void ChestManager::RearrangeDeck() {
    const float gaps = static_cast<float>(_gearsInDeck.size()) - 1;
    // At a distance of 2 and a width of 10, four pieces stand at -3, -1, 1 and 3, while eight
    // close up to 10 / 7, about 1.43. The lower bound of 1 avoids a division by zero for a single
    // piece.
    const float spacing = std::min(m_EquipmentXDistance, m_MaxDeckWidth / std::max(gaps, 1.f));
    for (int slot = 0; slot < std::ssize(_gearsInDeck); ++slot) {
        Gear& gear = *_gearsInDeck[slot];
        const float x = spacing * (static_cast<float>(slot) - gaps / 2);
        // A held piece keeps its slot free but stays with the finger.
        if (!gear.IsHeld()) gear.MoveToDeckSlot(slot, GetNode().TransformPoint({x, m_EquipmentPosY, 0}));
    }
}

}  // namespace Telvaro
