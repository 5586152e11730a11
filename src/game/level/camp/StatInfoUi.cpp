/*
 * Writes a stat row, and on request animates the name and counts the value from the last animated
 * one.
 */
#include "game/level/camp/StatInfoUi.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void StatInfoUi::SyncStatInfo(const std::string& statName, int statValue, bool animate) {
    StatNameText->m_Text = statName;
    StatValueText->m_Text = fmt::format("{}{}{}", PreFix, statValue, PostFix);
    if (!animate) return;

    Helper::AnimateText(*StatNameText, 0.2f);
    Helper::AnimateNumberForText(*StatValueText, _lastStatValue, statValue, 0.4f, true, PreFix, PostFix);
    // Left unchanged by a call without animation, so the next count starts from the older value.
    _lastStatValue = statValue;
}

}  // namespace Telvaro
