/*
 * Steps through four prompts, each a message box with its text and a click target. ProceedToNext
 * hides them all, shows the one at the current step and moves the counter on. Steps 2 and 3 carry
 * out their own action before they call it. The counter is never reset, so one object runs the
 * tutorial once.
 */
#include "game/menu/UpgradeTutorialUI.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/Helper.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/UpgradeCardUi.h"

namespace Telvaro {

void UpgradeTutorialUI::ProceedToNext() {
    HidePrompts();
    // Moves on even past the end: calls one to four show prompts 0 to 3, and the fifth only hides
    // the last.
    const int step = _currentStep++;
    if (step >= std::ssize(Prompts())) return;

    const Prompt prompt = Prompts()[step];
    prompt.Box->GetNode().SetActive(true);
    prompt.Box->m_Alpha = 0;
    Tween::Alpha(*prompt.Box, 1, 0.25f);
    Helper::AnimateText(*prompt.Text, 1);
    prompt.Target->GetNode().SetActive(true);
}

void UpgradeTutorialUI::Step2() {
    m_UpgradeCard->ClickCard();
    ProceedToNext();
}

void UpgradeTutorialUI::Step3() {
    m_BottomBar->BarClick(BottomBarUI::BATTLE_ID);
    ProceedToNext();
    // Leaves the fourth prompt up for 2.5 seconds, fades the panel for half a second and then
    // switches off this node, even if Step4 has not been called.
    NewSequence().Wait(2.5f).Then(Tween::Alpha(*m_Panel, 0, 0.5f)).Call([this] { GetNode().SetActive(false); });
}

void UpgradeTutorialUI::OnFirstFrame() {
    // Hides whatever was shown before this frame, so the tutorial has to be started after it.
    m_Panel->GetNode().SetActive(false);
    HidePrompts();
}

std::array<UpgradeTutorialUI::Prompt, 4> UpgradeTutorialUI::Prompts() const {
    return {{{m_MsgBox1, m_Msg1, m_PowerupClickButton},
             {m_MsgBox2, m_Msg2, m_UpgradeCardButton},
             {m_MsgBox3, m_Msg3, m_BattleClickButton},
             {m_MsgBox4, m_Msg4, m_StartGameButton}}};
}

void UpgradeTutorialUI::HidePrompts() {
    for (const Prompt& prompt : Prompts()) {
        prompt.Box->GetNode().SetActive(false);
        prompt.Target->GetNode().SetActive(false);
    }
}

}  // namespace Telvaro
