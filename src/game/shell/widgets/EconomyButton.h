#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;

/// What a price is paid in.
enum class EconomyButtonType { Free, Coin, Gem };

/// A price button, which pays and runs its action, or opens the shop if the player is short.
class EconomyButton : public Component {
public:
    EconomyButtonType m_ButtonType = EconomyButtonType::Free;
    Currency* m_CoinCurrency = nullptr;
    Currency* m_GemCurrency = nullptr;
    const Sprite* m_NormalBackground = nullptr;
    const Sprite* m_CoinBackground = nullptr;
    const Sprite* m_GemBackground = nullptr;
    Image* m_Icon = nullptr;
    Image* m_ButtonBackground = nullptr;
    Button* m_Button = nullptr;
    Label* m_Text = nullptr;

    /// Replaces the action and its listener on the plain button.
    void InitButton(EconomyButtonType btnType, int cost, Action onSuccess);
    void InitButton(int cost, Action onSuccess) { InitButton(m_ButtonType, cost, std::move(onSuccess)); }

    Button& GetButton() const { return *m_Button; }
    Label& GetCostText() const { return *m_Text; }

private:
    void Click(Currency* currency, int cost);

    Action CallToAction;
};

}  // namespace Telvaro
