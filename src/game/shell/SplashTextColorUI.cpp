/*
 * Rewrites a four-line label at a fixed interval, with one line in the alternate colour and the
 * rest in the colour the label had on its first frame.
 */
#include "game/shell/SplashTextColorUI.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"

namespace Telvaro {

void SplashTextColorUI::OnFirstFrame() {
    _defaultColor = m_TextBox->m_Color;
    _defaultColorHex = _defaultColor.ToHex();
    _alternateColorHex = m_AlternateColor.ToHex();
}

void SplashTextColorUI::OnFrame() {
    _timer += Time::Delta();
    if (_timer < m_Frequency) return;
    // Zeroed, not reduced by the interval, so a long frame moves the highlight one line only.
    _timer = 0;

    const auto colorOf = [this](int line) { return line == _index ? _alternateColorHex : _defaultColorHex; };
    m_TextBox->m_Text = fmt::format("<color={}>LIVE\n<color={}>DIE\n<color={}>UPGRADE\n<color={}>REPEAT", colorOf(0),
                                    colorOf(1), colorOf(2), colorOf(3));
    _index = (_index + 1) % 4;
}

}  // namespace Telvaro
