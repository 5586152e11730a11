/*
 * Sets the mark's alpha on each unpaused frame, always from the colour kept on the first frame,
 * and repeats the danger check at a fixed interval.
 */
#include "game/prototype/DangerMarkIndicator.h"

#include <cmath>

#include "engine/graphics/SpriteRenderer.h"
#include "game/foundation/GameData.h"

namespace Telvaro {

void DangerMarkIndicator::OnFirstFrame() {
    _startColor = m_Sprite->m_Color;
}

void DangerMarkIndicator::OnFrame() {
    if (GameData::IsPaused) return;
    // A triangle wave from 0 to 1 and back: a phase of 0.5 gives 0.5, 1 gives 1 and 1.5 gives 0.5
    // again.
    const auto pingPong = static_cast<float>(1 - std::abs(std::fmod(Time::Now() * m_PulseSpeed, 2) - 1));
    m_Sprite->m_Color = _startColor.WithAlpha(0.2f + 0.8f * (_isInDanger ? pingPong : 0));

    // Starts at zero, so the first check comes on the first unpaused frame.
    _frequency -= Time::Delta();
    if (_frequency > 0) return;
    CheckDanger();
    _frequency = m_CheckFrequency;
}

}  // namespace Telvaro
