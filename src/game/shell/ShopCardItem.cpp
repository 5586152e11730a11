/*
 * Moves a shop card between being on offer and resting. Init picks the state from the claim time
 * stored under SaveKey. A click leads to Claim, which pays directly or after a rewarded ad, and
 * Pay stores a new claim time and runs Init again to start the rest. When the timer ends, its
 * callback deletes that time and Init puts the card back on offer.
 */
#include "game/shell/ShopCardItem.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "game/foundation/Currency.h"
#include "game/foundation/Stored.h"
#include "game/shell/AdManager.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "game/shell/widgets/CountdownTimer.h"

namespace Telvaro {

void ShopCardItem::Init() {
    m_RewardText->m_Text = fmt::format("+{}", m_RewardAmount);
    _inputBlocked = false;
    if (const double minutes = CooldownMinutesLeft(); minutes > 0) {
        Rest(minutes);
    } else {
        InitItem();
    }
}

void ShopCardItem::OnCreate() {
    m_CardButton->OnClick.Subscribe(this, &ShopCardItem::Claim);
}

std::string ShopCardItem::SaveKey() const {
    return fmt::format("shop_item_{}", NameOf(m_ItemId));
}

double ShopCardItem::CooldownMinutesLeft() const {
    const auto elapsed = Stored::TimeSince(SaveKey());
    // No stored time means that there is no rest to wait for.
    if (!elapsed) return 0;
    Engine::Log::Info("got timestamp, need to check");
    Engine::Log::Info("total hours: {0}, cd: {1}, compare : {0}", elapsed->TotalMinutes(), m_CooldownInMinutes);
    // Zero or less means that the rest is over. With a cooldown of 2 and half a minute elapsed,
    // 1.5 minutes remain, which Rest turns into 90 seconds for the timer.
    return m_CooldownInMinutes - elapsed->TotalMinutes();
}

void ShopCardItem::Claim() {
    if (_inputBlocked) return;
    // Keeps a second click from claiming again while an ad runs. The failure action lifts it, and
    // after a payment Init does.
    _inputBlocked = true;
    if (!m_CardButton->IsAdButton()) return Pay();
    AdManager::Instance().ShowRewardAd(
        this, m_ItemId, [this] { Pay(); }, [this] { _inputBlocked = false; });
}

void ShopCardItem::Pay() {
    m_Currency->AddToAccount(m_RewardAmount);
    // Has to precede Init, which would otherwise find no new claim time and put the card straight
    // back on offer.
    Stored::SetDateToNow(SaveKey());
    Init();
}

void ShopCardItem::Rest(double minutes) {
    m_Timer->Init(static_cast<float>(minutes * 60), [this] {
        // With the time deleted, Init offers the card even if the clock would still show a
        // fraction of a minute left.
        Engine::GetStore().DeleteKey(SaveKey());
        Init();
    });
    m_Timer->GetNode().SetActive(true);
    for (ParticleSystem* shine : m_ShineParticles) shine->Stop();
    m_CardButton->DisableUntilNextRefresh();
}

void ShopCardItem::InitItem() {
    Engine::Log::Info("showing item...");
    m_CardButton->ButtonShown(m_ItemId);
    Engine::GetStore().DeleteKey(SaveKey());
    m_Timer->GetNode().SetActive(false);
    for (ParticleSystem* shine : m_ShineParticles) shine->Play();
}

}  // namespace Telvaro
