#include "game/menu/DailyBonusCard.h"

#include <fmt/core.h>

#include "engine/graphics/ParticleSystem.h"
#include "engine/services/Store.h"
#include "engine/ui/Button.h"
#include "game/foundation/Currency.h"
#include "game/foundation/Stored.h"
#include "game/menu/DailyBonusPopup.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

void DailyBonusCard::Init() {
    if (!_cardButton) _cardButton = GetNode().Get<Button>();
    // Only the first time: later on, one of the popup's markers may be the last child.
    if (!_clearedItem) _clearedItem = GetNode().Children().back();
    _clearedItem->SetActive(false);
    _particles = GetNode().GetAllInChildren<ParticleSystem>();
}

void DailyBonusCard::ResetCard() {
    _clearedItem->SetActive(IsClaimed());
    if (IsClaimed()) Lock();
}

void DailyBonusCard::Lock() {
    _cardButton->m_Interactable = false;
}

void DailyBonusCard::Unlock() {
    _cardButton->m_Interactable = true;
}

std::string DailyBonusCard::GetId() const {
    return fmt::format("{}_{}_System.Int32[]", DailyBonusKey, m_DayNumber);
}

bool DailyBonusCard::IsClaimed() const {
    // The key's presence is the claim. The time that it holds is never read, so one that can't be read counts too.
    return Engine::GetStore().HasKey(GetId());
}

void DailyBonusCard::OnEnable() {
    if (!_clearedItem) Init();
    ResetCard();
}

void DailyBonusCard::OnFirstFrame() {
    _cardButton->OnClick.Subscribe(this, &DailyBonusCard::Claim);
}

void DailyBonusCard::Claim() {
    if (IsClaimed()) return;
    AudioManager::Play(m_ClaimSound, 1);
    HapticManager::Play(1);
    for (ParticleSystem* effect : _particles) effect->Play();
    for (std::size_t i = 0; i < m_Currency.size(); ++i) m_Currency[i]->AddToAccount(m_Value[i]);
    Stored::SetDateToNow(GetId());
    ResetCard();
    m_DailyBonusPopup->SyncUi();
}

}  // namespace Telvaro
