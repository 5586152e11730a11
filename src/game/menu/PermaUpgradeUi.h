#pragma once

#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class Currency;
class PermaUpgradeCard;

/// A chain of cards that are bought strictly in order. How far the player has come is stored; no stat is raised.
class PermaUpgradeUi : public UiPanel {
public:
    Button* m_BackButton = nullptr;
    Currency* m_Currency = nullptr;
    /// The current card of a player who has bought none; those before it count as bought.
    int m_CurrentUnlockedIndex = 3;
    std::vector<PermaUpgradeCard*> m_Cards;

    void TryToBuyNextUpgrade();
    /// Null once the whole chain is bought.
    PermaUpgradeCard* CurrentCard() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnCurrencyUpdated(int previous, int current);

    int _currentIndex = 0;
};

}  // namespace Telvaro
