#pragma once

#include <array>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class BottomBarUI;
class UpgradeCardUi;

/// Guides the player through a first upgrade in four steps. The scene shows its panel, starts it with `ProceedToNext`
/// and binds the click targets to the steps.
class UpgradeTutorialUI : public Component {
public:
    CanvasGroup* m_Panel = nullptr;
    UpgradeCardUi* m_UpgradeCard = nullptr;
    CanvasGroup* m_MsgBox1 = nullptr;
    CanvasGroup* m_MsgBox2 = nullptr;
    CanvasGroup* m_MsgBox3 = nullptr;
    CanvasGroup* m_MsgBox4 = nullptr;
    Label* m_Msg1 = nullptr;
    Label* m_Msg2 = nullptr;
    Label* m_Msg3 = nullptr;
    Label* m_Msg4 = nullptr;
    Button* m_PowerupClickButton = nullptr;
    Button* m_UpgradeCardButton = nullptr;
    Button* m_BattleClickButton = nullptr;
    Button* m_StartGameButton = nullptr;
    BottomBarUI* m_BottomBar = nullptr;

    void ProceedToNext();
    /// Leaves it to the scene to go on, once it has opened the upgrades.
    void Step1() {}
    void Step2();
    /// Also ends the tutorial, a little later.
    void Step3();
    void Step4() { ProceedToNext(); }

private:
    struct Prompt {
        CanvasGroup* Box;
        Label* Text;
        Button* Target;
    };

    void OnFirstFrame() override;
    std::array<Prompt, 4> Prompts() const;
    void HidePrompts();

    int _currentStep = 0;
};

}  // namespace Telvaro
