#include "game/level/camp/TooltipInfo.h"

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Telvaro {

void TooltipInfo::SyncInfo() {
    BaseStatValueText->m_Text = std::to_string(RawValue);
    ToggleArrowIcon(false, true);
}

void TooltipInfo::SyncInfoWithBuff() {
    BaseStatValueText->m_Text = std::to_string(BuffedValue);
    ToggleArrowIcon(RawValue != BuffedValue, RawValue < BuffedValue);
}

void TooltipInfo::ToggleArrowIcon(bool flag, bool positive) {
    Node& arrow = ArrowIcon->GetNode();
    // A punch that is still under way would bring back the direction that it started from.
    Tween::CompleteAll(arrow);
    arrow.SetActive(flag);
    arrow.LocalScale.x = positive ? 1 : -1;
    ArrowIcon->m_Color = positive ? Colors::Green : Colors::Red;
    Tween::PunchScale(arrow, Vec3(0.3f), 0.3f);
}

}  // namespace Telvaro
