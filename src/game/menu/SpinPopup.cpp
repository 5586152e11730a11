/*
 * Runs the prize wheel. Opening resets the buttons and the chosen slot; a click on spin goes
 * through a reward ad or straight to Spin, which picks the slot at random before the wheel turns.
 * The animation merely travels to that result, and its end brings up the button that closes the
 * popup.
 */
#include "game/menu/SpinPopup.h"

#include <cmath>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/Helper.h"
#include "game/shell/AdManager.h"
#include "game/shell/widgets/ButtonPlus.h"

namespace Telvaro {

namespace {

void PopIn(Node& node) {
    node.SetActive(true);
    Helper::DoPopToDefaultScale(node, 0.5f);
}

}  // namespace

void SpinPopup::Show(bool animate) {
    // An ad asked for by an earlier opening must not spin this one.
    AdManager::Instance().WithdrawRewardAd(this);
    // Means that nothing has been spun yet, which Get checks.
    _chosenSlot = -1;
    PopIn(*m_SpinWheel);
    m_GetButton->GetNode().SetActive(false);
    PopIn(m_NoThanksButton->GetNode());
    PopIn(m_SpinButton->GetNode());
    m_SpinButton->ButtonShown(AdIds::rv_spin_popup);
    UiPanel::Show(animate);
}

void SpinPopup::Hide(bool animate) {
    // An ad that answers once the popup has closed spins nothing.
    AdManager::Instance().WithdrawRewardAd(this);
    _spinTween.Complete();
    UiPanel::Hide(animate);
}

const Sprite* SpinPopup::GetSpriteBySlotIndex(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    // A negative index turns into a huge unsigned one, so the single bounds check covers -1 as
    // well.
    return slot < _iconSlots.size() && _iconSlots[slot] ? _iconSlots[slot]->m_Sprite : nullptr;
}

void SpinPopup::OnCreate() {
    // A slot without an image still adds its null, which keeps the list in step with the wheel's
    // children.
    for (const Node* slot : m_SpinWheel->Children()) _iconSlots.push_back(slot->GetInChildren<Image>());
}

void SpinPopup::OnFirstFrame() {
    m_NoThanksButton->OnClick.Subscribe(this, [this] { Hide(true); });
    m_GetButton->OnClick.Subscribe(this, &SpinPopup::Get);
    m_SpinButton->OnClick.Subscribe(this, &SpinPopup::OnSpinClick);
}

void SpinPopup::OnSpinClick() {
    if (!m_SpinButton->IsAdButton()) return Spin();
    AdManager::Instance().ShowRewardAd(this, AdIds::rv_spin_popup, [this] { Spin(); });
}

void SpinPopup::Spin() {
    // With both buttons gone, neither can start a second spin or dismiss the popup while the wheel
    // turns.
    m_NoThanksButton->GetNode().SetActive(false);
    m_SpinButton->GetNode().SetActive(false);

    const int slotCount = static_cast<int>(m_SpinWheel->Children().size());
    _chosenSlot = Random::Range(0, slotCount);
    // Whole turns plus the way to the slot. If 8 slots lie 45 degrees apart, slot 3 with 5 turns
    // gives 45 * (3 + 40) = 1935, which is 5 * 360 + 135.
    const auto endAngle = static_cast<float>(SlotAngle * (_chosenSlot + slotCount * m_MinSpin));
    _spinTween.Complete();

    // Unwinds the last spin's turns, unseen, so that this one has all of its own ahead of it.
    float& angle = m_SpinWheel->LocalAngles.z;
    angle = std::fmod(angle, 360.f);
    // Continuing that example, the wheel rests at 135. For slot 1, at 45, it is set back to -225,
    // and travels 2070 degrees to 1845; from 135 it would fall short of five turns.
    if (angle > static_cast<float>(SlotAngle * _chosenSlot)) angle -= 360;
    _spinTween =
        Tween::LocalAngles(*m_SpinWheel, {0, 0, endAngle}, m_SpinDuration).OnComplete([this] { OnWheelStopped(); });

    // A punch left over from the last spin would disturb the scale that the new one starts from.
    Tween::StopAll(*m_GiftIcon);
    m_GiftIcon->SetScale(1);
    Tween::PunchScale(*m_GiftIcon, Vec3(0.25f), m_SpinDuration);
}

void SpinPopup::OnWheelStopped() {
    m_DetailsText->m_Text.clear();
    PopIn(m_GetButton->GetNode());
}

void SpinPopup::Get() {
    if (_chosenSlot >= 0) Hide(true);
}

}  // namespace Telvaro
