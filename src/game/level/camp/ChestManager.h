#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Chest;
class Gear;
struct GearDb;
class PreBattleUi;

/// Owns the level's gear pieces: the queue of free ones, and the deck into which the chest deals them.
class ChestManager : public Component {
public:
    static constexpr int PieceCount = 30;
    static inline Ref<ChestManager> Instance;

    Chest* m_Chest = nullptr;
    const GearDb* m_GearDb = nullptr;
    Engine::Template<Gear> m_GearTemplate;
    PreBattleUi* m_PreBattleUi = nullptr;
    /// The deck's height and spacing, in this node's space.
    float m_EquipmentPosY = 3;
    float m_EquipmentXDistance = 2;
    /// From the first piece to the last. A row that would be longer closes up.
    float m_MaxDeckWidth = 10;
    std::string m_EquipmentTakeOutSound;

    void BringChest();
    /// Sends the deck back to the queue, and returns how long its pieces fly.
    float HideChest();
    void ReplaceChest();

    void EnqueueGear(Gear& gear);
    void AddToDeck(Gear& gear);
    void RemoveFromDeck(Gear& gear);

    const std::deque<Gear*>& FreeGears() const { return _equipmentPool; }
    /// From left to right.
    const std::vector<Gear*>& Deck() const { return _gearsInDeck; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void TakeOutEquipments();
    void RearrangeDeck();

    std::deque<Gear*> _equipmentPool;
    std::vector<Gear*> _gearsInDeck;
};

}  // namespace Telvaro
