/*
 * Shows a stat's icon, name and value, refreshed on each enable, and can play a count up to the
 * boosted value. The stat itself is read and not changed.
 */
#include "game/prototype/screens/StatBlockUi.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Image.h"
#include "game/data/StatData.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void StatBlockUi::SyncStats() {
    if (!HasStat()) return;
    _lastStatValue = m_PowerUp->Stat->Value();
    m_Icon->m_Sprite = m_PowerUp->Icon;
    m_StatName->m_Text = m_PowerUp->Name;
    // The unit is set at 70% of the number's size: 28 beside a font size of 40.
    m_Value->m_Text = fmt::format("{}<size={}>{}</size>", Helper::FormatNumber(_lastStatValue),
                                  Helper::FormatNumber(0.7f * m_Value->m_FontSize), m_PowerUp->ViewUnit);
}

void StatBlockUi::BlinkBlock(float blinkDuration) {
    if (!HasStat()) return;
    const float target = m_PowerUp->Stat->Value() + m_PowerUp->Bonus;
    NewSequence()
        .Then(Tween::Tint(*m_Value, Colors::Green, 0.2f * blinkDuration))
        .Then(Tween::Scale(m_Value->GetNode(), 1.2f, 0.2f))
        .Then(Helper::AnimateNumberForTextFloat(*m_Value, _lastStatValue, target, 0.3f, "", m_PowerUp->ViewUnit))
        .Then(Tween::Scale(m_Value->GetNode(), 1, 0.2f))
        .Then(Tween::Tint(*m_Value, Colors::White, 0.2f * blinkDuration));
    // A repeated blink doesn't add the bonus twice: with a stat of 10 and a bonus of 5, the first
    // counts from 10 to 15, the next from 15 to 15.
    _lastStatValue = target;
}

}  // namespace Telvaro
