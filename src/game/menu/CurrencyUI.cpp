/*
 * Keeps the gold and gem labels in step with their accounts while the component is enabled, and
 * opens the shop from the plus buttons.
 */
#include "game/menu/CurrencyUI.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "game/foundation/Currency.h"
#include "game/foundation/Helper.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {

void CurrencyUI::OnCreate() {
    for (Button* button : {m_GoldPlusButton, m_GemPlusButton}) {
        if (!button) return;
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, &CurrencyUI::OnPlusClick);
    }
}

void CurrencyUI::OnEnable() {
    Follow(*m_GoldData, *m_GoldText);
    Follow(*m_GemData, *m_GemText);
}

void CurrencyUI::OnDisable() {
    m_GoldData->CurrencyInAccountUpdated.Unsubscribe(this);
    m_GemData->CurrencyInAccountUpdated.Unsubscribe(this);
}

void CurrencyUI::Follow(Currency& currency, Label& text) {
    currency.CurrencyInAccountUpdated.Subscribe(this, [&text](int previous, int current) {
        // Ends a count still in progress, so that two don't write to the same label.
        Tween::StopAll(text);
        Helper::AnimateNumberForText(text, previous, current, 1, true);
    });
    // Changes made while the component was disabled went unheard, so the current balance is
    // written straight away, without counting up to it.
    text.m_Text = std::to_string(currency.CurrencyInAccount());
}

void CurrencyUI::OnPlusClick() {
    AudioManager::DefaultClick();
    SystemRoot::ShowShopUi(false);
}

}  // namespace Telvaro
