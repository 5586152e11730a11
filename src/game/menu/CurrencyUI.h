#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;

/// The gold and gem counters, whose plus buttons open the shop.
class CurrencyUI : public Component {
public:
    /// Without this one, neither plus button is bound.
    Button* m_GoldPlusButton = nullptr;
    Currency* m_GoldData = nullptr;
    Label* m_GoldText = nullptr;
    Button* m_GemPlusButton = nullptr;
    Currency* m_GemData = nullptr;
    Label* m_GemText = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Follow(Currency& currency, Label& text);
    void OnPlusClick();
};

}  // namespace Telvaro
