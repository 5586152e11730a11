#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;
class DailyBonusPopup;

/// One day's reward. Its node has a button, and its last child is the overlay that marks it as claimed.
class DailyBonusCard : public Component {
public:
    static constexpr std::string_view DailyBonusKey = "daily_bonus";

    std::string m_ClaimSound;
    /// Names the stored claim.
    int m_DayNumber = 0;
    /// Side by side: what it pays, and how much of each.
    std::vector<Currency*> m_Currency;
    std::vector<int> m_Value;
    DailyBonusPopup* m_DailyBonusPopup = nullptr;

    void Init();
    /// Shows whether it has been claimed, and locks it if so.
    void ResetCard();
    void Lock();
    void Unlock();
    /// The key of the stored claim.
    std::string GetId() const;
    bool IsClaimed() const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Claim();

    std::vector<ParticleSystem*> _particles;
    Button* _cardButton = nullptr;
    Node* _clearedItem = nullptr;
};

}  // namespace Telvaro
