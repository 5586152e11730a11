#pragma once

#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class ButtonPlus;

/// A prize wheel that spins to a random slot, for free or for an ad. It pays no prize.
class SpinPopup : public UiPanel {
public:
    static constexpr int SlotAngle = 45;

    /// The passes over all slots before the landing one.
    int m_MinSpin = 3;
    float m_SpinDuration = 5;
    /// Each child is a slot.
    RectNode* m_SpinWheel = nullptr;
    RectNode* m_GiftIcon = nullptr;
    Button* m_NoThanksButton = nullptr;
    Button* m_GetButton = nullptr;
    ButtonPlus* m_SpinButton = nullptr;
    Label* m_DetailsText = nullptr;

    void Show(bool animate) override;
    /// A turning wheel jumps to its end.
    void Hide(bool animate) override;

    /// -1 until the wheel has been spun in this opening.
    int ChosenSlot() const { return _chosenSlot; }
    /// Null for a slot that does not exist or has no picture.
    const Sprite* GetSpriteBySlotIndex(int index) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnSpinClick();
    void Spin();
    void OnWheelStopped();
    void Get();

    Tween _spinTween;
    int _chosenSlot = -1;
    std::vector<Image*> _iconSlots;
};

}  // namespace Telvaro
