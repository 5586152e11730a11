/*
 * Shows a power-up's button and runs its cooldown. A click and a matching consume event both start
 * it through BeginCooldown, and OnFrame counts it down. SetOnCooldown keeps the flag, the
 * countdown text and the button's interactivity in step.
 */
#include "game/prototype/widgets/AbilityInvokeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameData.h"
#include "game/shell/widgets/TimerTextUI.h"

namespace Telvaro {

void AbilityInvokeButton::OnAbilityConsume(PowerupTypes aType) {
    if (!m_Powerup || aType != m_Powerup->PType) return;
    GetNode().SetActive(true);
    BeginCooldown();
}

void AbilityInvokeButton::OnCreate() {
    m_InvokeButton->OnClick.Subscribe(this, &AbilityInvokeButton::BeginCooldown);
    if (m_Powerup) m_Icon->m_Sprite = m_Powerup->Icon;
}

void AbilityInvokeButton::OnFirstFrame() {
    SetOnCooldown(false);
    GetNode().SetActive(false);
}

// The timer counts up and stands still while the game is paused. The power-up is read without a
// check, because only BeginCooldown turns the flag on, after testing it.
void AbilityInvokeButton::OnFrame() {
    if (!_isOnCooldown || GameData::IsPaused) return;
    _currentTimer += Time::Delta();
    const float left = static_cast<float>(m_Powerup->Cooldown) - _currentTimer;
    if (left > 0) return m_CooldownText->SyncTimer(left);

    SetOnCooldown(false);
    Tween::StopAll(GetNode());
    Tween::PunchScale(GetNode(), Vec3(0.4f), 0.5f);
}

void AbilityInvokeButton::BeginCooldown() {
    if (!m_Powerup || m_Powerup->Cooldown == 0) return;
    _currentTimer = 0;
    SetOnCooldown(true);
}

void AbilityInvokeButton::SetOnCooldown(bool onCooldown) {
    _isOnCooldown = onCooldown;
    m_CooldownTextHolder->GetNode().SetActive(onCooldown);
    m_InvokeButton->m_Interactable = !onCooldown;
}

}  // namespace Telvaro
