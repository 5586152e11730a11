/*
 * Drives the day's choice between fighting and buying another chest. SetButtonState opens or locks
 * the panel, and the two click handlers pass the work on to the chest and game managers. Starting
 * the night locks the panel until SetButtonState(true) opens it again.
 */
#include "game/level/screens/PreBattleUi.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/Currency.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/flow/GameManager.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

void PreBattleUi::OnFirstFrame() {
    m_RerollButton->OnClick.Clear();
    m_RerollButton->OnClick.Subscribe(this, &PreBattleUi::OnClickRerollButton);
    m_BattleButton->OnClick.Clear();
    m_BattleButton->OnClick.Subscribe(this, &PreBattleUi::OnClickBattleButton);
}

void PreBattleUi::SetButtonState(bool activate) {
    m_CanvasGroup->m_Alpha = activate ? 1 : 0.2f;
    m_CanvasGroup->m_Interactable = activate;
    // With the default cost of 10, a balance of 9 leaves Reroll off while Battle is on.
    m_RerollButton->m_Interactable = activate && m_CoinCurrency->HasEnough(m_RerollCost);
    m_BattleButton->m_Interactable = activate;
}

void PreBattleUi::OnClickRerollButton() {
    // The button's state dates from the last SetButtonState, and a reroll spends coins without
    // refreshing it, so the balance is checked again here.
    if (!m_CoinCurrency->HasEnough(m_RerollCost)) return;
    AudioManager::DefaultClick();
    ChestManager::Instance->ReplaceChest();
    m_CoinCurrency->DeductFromAccount(m_RerollCost);
    m_Particle->Play();
    Delay(1, [this] { m_Particle->Stop(); });
}

void PreBattleUi::OnClickBattleButton() {
    // The panel stays on screen while it fades, and must not start a second night or sell a chest meanwhile.
    m_CanvasGroup->m_Interactable = false;
    ChestManager::Instance->HideChest();
    GameManager::Instance->GoToCombat();
    AudioManager::DefaultClick();
    OnBattleClick.Raise();
}

void PreBattleUi::GetComps() {
    const std::vector<Button*> buttons = GetNode().GetAllInChildren<Button>();
    m_BattleButton = buttons.size() > 0 ? buttons[0] : nullptr;
    m_RerollButton = buttons.size() > 1 ? buttons[1] : nullptr;
}

}  // namespace Telvaro
