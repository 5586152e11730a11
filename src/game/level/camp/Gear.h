#pragma once

#include <string>

#include "engine/ui/PointerHandler.h"
#include "game/foundation/Prelude.h"

namespace Engine {
class SortingGroup;
}  // namespace Engine

namespace Telvaro {

class GearCell;
struct GearDataSo;
struct GearDb;
enum class GearType;

/// One piece of gear on the camp's board, which the player drags between the deck and the cells.
class Gear : public Component, public Engine::PointerHandler {
public:
    Telvaro::GearType GearType{};
    int Level = 1;
    const GearDataSo* GearData = nullptr;

    const GearDb* m_GearDb = nullptr;
    SpriteRenderer* m_GearSprite = nullptr;
    SpriteRenderer* m_BgSprite = nullptr;
    SpriteRenderer* m_GearPickupIndicator = nullptr;
    Label* m_StackText = nullptr;
    SpriteRenderer* m_TierBg = nullptr;
    Label* m_TierText = nullptr;
    BoxCollider* m_Collider = nullptr;
    Engine::SortingGroup* m_SortingGroup = nullptr;
    std::string m_GearClickSound;
    std::string m_BackToDeckSound;

    /// Dresses the piece, and switches it on unless it is only `levelingUp`.
    void Setup(const GearDataSo& gearData, int level, bool levelingUp);
    void LevelUp();
    int GetBuffAmount() const;

    /// Returns how long the move takes; the piece ignores touches meanwhile.
    float MoveTo(Vec3 worldPosition, bool animate, bool deactivate);
    /// Where pieces overlap, each lies on the one in the slot before.
    void MoveToDeckSlot(int slot, Vec3 worldPosition);
    void BackToDeck();
    void OnCellAssign(GearCell& cell);
    void FreeCell(GearCell& cell);
    void ShowOrHideBg();

    bool IsHeld() const { return _isHeld; }
    /// Takes a held piece from the finger, back to the cell or the deck that it came from.
    void CancelDrag();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPointerDown(const Engine::PointerEvent& touch) override;
    void OnDrag(const Engine::PointerEvent& touch) override;
    void OnPointerUp(const Engine::PointerEvent& touch) override;

    bool CanBePickedUp() const;
    /// `grip` leads from the finger to the piece.
    void OnPickUp(Vec3 grip);
    void OnDrop();
    Vec3 GetWorldPositionFromScreen(Vec2 screenPosition) const;

    void OnCombatEntry();
    void OnCombatExit();
    void DisableCollider();
    void EnableCollider();

    Tween _moveTween;
    Vec3 _offset;
    int _defaultSortingOrder = 0;
    Vec3 _bgSpriteScale;
    Vec3 _tierBgScale;
    Vec3 _mainIconScale;
    /// The cell that the piece lies in, or was lifted from while it is held.
    GearCell* _homeCell = nullptr;
    bool _isInCell = false;
    bool _isBlocked = true;
    bool _isHeld = false;
    /// Not left to `_isBlocked`, which a move that ends after nightfall would lift.
    bool _isNight = false;
};

}  // namespace Telvaro
