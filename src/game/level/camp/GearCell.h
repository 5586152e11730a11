#pragma once

#include <string>

#include "engine/ui/PointerHandler.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Gear;
class Loadout;
enum class BuffType;

/// Holds one piece of a loadout's gear by day, and hands it to each soldier who walks through by night.
class GearCell : public Component, public Engine::PointerHandler {
public:
    static constexpr int Layer = 3;

    Telvaro::Loadout* Loadout = nullptr;
    BuffType m_BuffIntake{};
    BoxCollider* m_Collider = nullptr;
    SpriteRenderer* m_BgSprite = nullptr;
    SpriteRenderer* m_DropOutline = nullptr;
    std::string m_GearPickSound;
    std::string m_GearAssignSound;
    std::string m_MergeSound;

    bool IsEquipped() const { return _currentGear != nullptr; }
    Gear* GetGear() const { return _currentGear; }
    bool IsSameGear(const Gear& gear) const { return &gear == _currentGear; }
    bool IsCompatibleWith(BuffType buffType) const { return buffType == m_BuffIntake; }

    /// Takes, merges, swaps or rejects a piece that was let go over the cell.
    void DropGear(Gear& gear);
    void AssignGear(Gear& gear);
    void UnassignGear();

    void MarkForDrop(bool isValid);
    void ResetMark() { MarkForDrop(false); }
    void ShowInfo();
    void HideInfo();
    void ToggleCollider(bool flag);

private:
    void OnFirstFrame() override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnTriggerEnter(BoxCollider& other);
    void Merge(Gear& gear);
    void Swap(Gear& gear);

    Gear* _currentGear = nullptr;
};

}  // namespace Telvaro
