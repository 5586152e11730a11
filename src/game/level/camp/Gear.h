#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class BoxCollider;
class Label;
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace Telvaro {

class GearCell;
class GearDataSo;
class GearDb;
enum class GearType;

/// One piece of gear on the camp's board, which the player drags between the deck and the cells.
class Gear : public Engine::Component, public Engine::PointerHandler {
public:
    Telvaro::GearType GearType{};
    int Level = 1;
    const GearDataSo* GearData = nullptr;

    const GearDb* m_GearDb = nullptr;
    Engine::SpriteRenderer* m_GearSprite = nullptr;
    Engine::SpriteRenderer* m_BgSprite = nullptr;
    Engine::SpriteRenderer* m_GearPickupIndicator = nullptr;
    Engine::Label* m_StackText = nullptr;
    Engine::SpriteRenderer* m_TierBg = nullptr;
    Engine::Label* m_TierText = nullptr;
    Engine::BoxCollider* m_Collider = nullptr;
    Engine::SortingGroup* m_SortingGroup = nullptr;
    std::string m_GearClickSound;
    std::string m_BackToDeckSound;

    /// Dresses the piece, and switches it on unless it is only `levelingUp`.
    void Setup(const GearDataSo& gearData, int level, bool levelingUp);
    void LevelUp();
    int GetBuffAmount() const;

    /// Returns how long the move takes; the piece ignores touches meanwhile.
    float MoveTo(Engine::Vec3 worldPosition, bool animate, bool deactivate);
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
    void OnPickUp(Engine::Vec3 touchPoint);
    void OnDrop();
    Engine::Vec3 GetWorldPositionFromScreen(Engine::Vec2 screenPosition) const;

    void OnCombatEntry();
    void OnCombatExit();
    void DisableCollider();
    void EnableCollider();

    float _cameraZDistance = 0;
    Engine::Tween _moveTween;
    Engine::Tween _tierBgTween;
    Engine::Vec3 _offset;
    int _defaultSortingOrder = 0;
    Engine::Vec3 _bgSpriteScale;
    Engine::Vec3 _tierBgScale;
    Engine::Vec3 _mainIconScale;
    /// The cell that the piece lies in, or was lifted from while it is held.
    GearCell* _homeCell = nullptr;
    bool _isInCell = false;
    bool _isBlocked = true;
    bool _isHeld = false;
    /// Apart from `_isBlocked`, which a move that ends after nightfall lifts.
    bool _isNight = false;
};

}  // namespace Telvaro
