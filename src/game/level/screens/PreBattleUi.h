#pragma once

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class Currency;

/// The day's two buttons: Battle starts the night, and Reroll buys another chest.
class PreBattleUi : public UiPanel {
public:
    Currency* m_CoinCurrency = nullptr;
    Button* m_BattleButton = nullptr;
    int m_RerollCost = 10;
    Button* m_RerollButton = nullptr;
    ParticleSystem* m_Particle = nullptr;

    /// Raised once the night has been started.
    Event<> OnBattleClick;

    /// Lights the panel, or dims and locks it. Reroll also needs the coins.
    void SetButtonState(bool activate);

    /// Takes the first button among the children for Battle and the second for Reroll.
    void GetComps();

private:
    void OnFirstFrame() override;

    void OnClickRerollButton();
    void OnClickBattleButton();
};

}  // namespace Telvaro
