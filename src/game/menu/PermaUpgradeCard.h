#pragma once

#include <array>

#include "game/data/PermaUpgradeData.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class ButtonShineEffect;
class PermaUpgradeUi;

/// One link of the upgrade chain, with a look for each of its four states.
class PermaUpgradeCard : public Component {
public:
    PermaUpgradeUi* m_PermaUpgradeUi = nullptr;
    Button* m_Button = nullptr;
    ButtonShineEffect* m_ButtonShineEffect = nullptr;
    Image* m_SliderFill = nullptr;
    int m_BuffAmount = 0;
    PermaUpgradeType m_UpgradeType = PermaUpgradeType::Health;
    int m_Cost = 0;
    RectNode* m_Bought = nullptr;
    RectNode* m_Unlocked = nullptr;
    RectNode* m_CanBeBought = nullptr;
    RectNode* m_Locked = nullptr;
    /// One of each for every look.
    std::array<Label*, 4> m_ValueTexts{};
    std::array<Label*, 4> m_NameTexts{};
    std::array<Label*, 4> m_CostTexts{};

    int Cost() const { return m_Cost; }
    void SetBought(bool animate);
    /// Next in line, but too dear.
    void SetUnlocked(bool animate);
    void SetCanBeBought(bool animate);
    void SetLocked() { ShowLook(*m_Locked, false); }

private:
    void OnCreate() override;
    void ShowLook(RectNode& look, bool punch);
};

}  // namespace Telvaro
