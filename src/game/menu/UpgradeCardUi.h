#pragma once

#include <array>
#include <string>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class PermaUpgradeSO;

/// One stat's ladder: a star for each step, and the button that buys the next.
class UpgradeCardUi : public Component {
public:
    std::string m_UpgradeSound;
    PermaUpgradeSO* m_PermaUpgrade = nullptr;
    const Sprite* m_ActiveStarSprite = nullptr;
    const Sprite* m_InactiveStarSprite = nullptr;
    Label* m_TitleText = nullptr;
    Image* m_MainImage = nullptr;
    Button* m_BuyButton = nullptr;
    /// Takes the buy button's place on a finished ladder.
    Button* m_MaxedButton = nullptr;
    Label* m_CostText = nullptr;
    /// Steps beyond the fifth have no star.
    std::array<Image*, 5> m_StarImages{};

    bool CanBuyNextUpgrade() const;
    void Setup();
    /// For the card's owner to call when the balance changes, as it does on a purchase.
    void SyncButtonState();
    /// Buys the next step, or opens the shop if it cannot.
    void ClickCard();

private:
    void OnFirstFrame() override;
    void SyncStars();
};

}  // namespace Telvaro
