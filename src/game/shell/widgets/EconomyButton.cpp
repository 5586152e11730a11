/*
 * Dresses a button for a free, coin or gem price and ties that price to its click. A click with
 * enough balance pays and then runs the action, while one without opens the shop and keeps the
 * action for another try.
 */
#include "game/shell/widgets/EconomyButton.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/Currency.h"
#include "game/foundation/Helper.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {

void EconomyButton::InitButton(EconomyButtonType btnType, int cost, Action onSuccess) {
    m_ButtonType = btnType;
    CallToAction = std::move(onSuccess);

    // Stays null for a free button, which is how the click knows to skip both the balance check
    // and the payment.
    Currency* currency = nullptr;
    m_Icon->GetNode().SetActive(btnType != EconomyButtonType::Free);
    if (btnType == EconomyButtonType::Free) {
        m_ButtonBackground->m_Sprite = m_NormalBackground;
        m_Text->m_Text = "GET";
        m_Button->m_Interactable = true;
    } else {
        const bool coins = btnType == EconomyButtonType::Coin;
        currency = coins ? m_CoinCurrency : m_GemCurrency;
        m_ButtonBackground->m_Sprite = coins ? m_CoinBackground : m_GemBackground;
        m_Icon->m_Sprite = currency->Icon;
        m_Text->m_Text = Helper::ConvertValueToK(cost);
    }

    // Only its own listener goes: the button's click sound stays.
    m_Button->OnClick.Unsubscribe(this);
    // The currency and cost are captured by value, so the price holds until the next set-up.
    m_Button->OnClick.Subscribe(this, [this, currency, cost] { Click(currency, cost); });
}

void EconomyButton::Click(Currency* currency, int cost) {
    if (currency && !currency->HasEnough(cost)) return SystemRoot::ShowShopUi(false);
    // A copy, because paying, or the action itself, may set the button up anew.
    const Action action = CallToAction;
    if (currency) currency->DeductFromAccount(cost);
    if (action) action();
}

}  // namespace Telvaro
