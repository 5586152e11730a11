/*
 * Switches an upgrade card between its four looks. Every change goes through ShowLook, which puts
 * the button, shine and fill back to their idle state; the setters then add what their own state
 * needs. The card decides nothing about buying: its click goes to the panel.
 */
#include "game/menu/PermaUpgradeCard.h"

#include <fmt/core.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/PermaUpgradeUi.h"
#include "game/shell/widgets/ButtonShineEffect.h"

namespace Telvaro {

void PermaUpgradeCard::SetBought(bool animate) {
    // Must come first, as it empties the slider; the fill then runs from 0 to 1 in one second, or
    // jumps there.
    ShowLook(*m_Bought, false);
    if (animate) {
        Tween::Fill(*m_SliderFill, 1, 1);
    } else {
        m_SliderFill->m_FillAmount = 1;
    }
}

void PermaUpgradeCard::SetUnlocked(bool animate) {
    ShowLook(*m_Unlocked, animate);
}

void PermaUpgradeCard::SetCanBeBought(bool animate) {
    ShowLook(*m_CanBeBought, animate);
    // Set after ShowLook, which has just switched the button off and stopped the shine.
    m_Button->m_Interactable = true;
    m_ButtonShineEffect->StartEffect(Endless);
}

void PermaUpgradeCard::OnCreate() {
    for (Label* text : m_ValueTexts) text->m_Text = fmt::format("+{}", m_BuffAmount);
    for (Label* text : m_NameTexts) text->m_Text = m_UpgradeType == PermaUpgradeType::Health ? "HEALTH" : "DAMAGE";
    for (Label* text : m_CostTexts) text->m_Text = std::to_string(m_Cost);
    m_Button->OnClick.Clear();
    // The panel is not told which card was clicked; it tries its current one, the one card it
    // makes clickable.
    m_Button->OnClick.Subscribe(m_PermaUpgradeUi, &PermaUpgradeUi::TryToBuyNextUpgrade);
}

void PermaUpgradeCard::ShowLook(RectNode& look, bool punch) {
    for (RectNode* each : {m_Bought, m_Unlocked, m_CanBeBought, m_Locked}) each->SetActive(each == &look);
    m_Button->m_Interactable = false;
    m_ButtonShineEffect->StopEffect();
    m_SliderFill->m_FillAmount = 0;
    if (punch) Tween::PunchLocalRotation(look, Vec3(5), 0.5f, 10);
}

}  // namespace Telvaro
