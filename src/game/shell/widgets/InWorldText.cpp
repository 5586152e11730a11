/*
 * Sets a label's text and, if asked, tints it briefly and back.
 */
#include "game/shell/widgets/InWorldText.h"

#include "engine/graphics/Label.h"

namespace Telvaro {

void InWorldText::UpdateText(std::string value, bool blink) {
    m_Text->m_Text = std::move(value);
    if (!blink) return;
    // Two flashes would fight over the tint. The new one still ends on the colour saved at
    // creation.
    _sequence.Stop();
    _sequence = NewSequence()
                    .Then(Tween::Tint(*m_Text, m_BlinkColor, 0.25f))
                    .Wait(0.15f)
                    .Then(Tween::Tint(*m_Text, _startColor, 0.5f));
}

void InWorldText::OnCreate() {
    if (!m_Text) m_Text = GetNode().Get<Label>();
    _startColor = m_Text->m_Color;
}

}  // namespace Telvaro
