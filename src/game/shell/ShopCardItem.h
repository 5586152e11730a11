#pragma once

#include <string>
#include <vector>

#include "game/data/AdIds.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class ButtonPlus;
class CountdownTimer;
class Currency;

/// One pack of the shop: claimed for free or for an ad, it pays at once and then rests, across restarts too.
class ShopCardItem : public Component {
public:
    AdIds m_ItemId = AdIds::none;
    int m_RewardAmount = 0;
    Currency* m_Currency = nullptr;
    int m_CooldownInMinutes = 2;
    Label* m_RewardText = nullptr;
    /// If it is an ad button, the pack costs an ad.
    ButtonPlus* m_CardButton = nullptr;
    CountdownTimer* m_Timer = nullptr;
    std::vector<ParticleSystem*> m_ShineParticles;

    /// Brings the card up to date with its stored claim time.
    void Init();

private:
    void OnCreate() override;

    std::string SaveKey() const;
    double CooldownMinutesLeft() const;
    void Claim();
    void Pay();
    void Rest(double minutes);
    void InitItem();

    bool _inputBlocked = false;
};

}  // namespace Telvaro
