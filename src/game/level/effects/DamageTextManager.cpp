/*
 * Writes each number into the next label of the ring, then lets it bounce upwards while fading in,
 * stay a while and fade out.
 */
#include "game/level/effects/DamageTextManager.h"

#include <string>

#include "engine/graphics/Label.h"

namespace Telvaro {

void DamageTextManager::ShowDamageText(int damageAmount, Vec3 startPosition, Color textColor) {
    Label& label = *m_TextPool[_currentIndex];
    // Three labels are used as 0, 1, 2, 0, so the one reused is the one shown longest ago. An
    // empty pool would divide by zero.
    _currentIndex = (_currentIndex + 1) % m_TextPool.size();

    label.m_Text = std::to_string(damageAmount);
    label.m_Color = textColor.WithAlpha(0);
    label.GetNode().SetPosition(startPosition);
    const float top = startPosition.y + m_TravelDistance;
    NewSequence()
        .Then(Tween::PositionY(label.GetNode(), top, m_TravelDuration).Eased(Ease::OutBounce))
        .With(Tween::Alpha(label, 1, m_TravelDuration))
        .Wait(m_StayDuration + 0.001f)
        .Then(Tween::Alpha(label, 0, m_FadeOutDuration));
}

}  // namespace Telvaro
