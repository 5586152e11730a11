/*
 * Loops a sequence that slides the shine image across and then waits.
 */
#include "game/shell/widgets/ButtonShineEffect.h"

#include "engine/ui/Image.h"

namespace Telvaro {

void ButtonShineEffect::StartEffect(int loopCount) {
    // Also puts the image back at the start of its path, since the tween is given only the end.
    StopEffect();
    _shineSequence =
        NewSequence()
            .Then(Tween::LocalPositionX(m_ShineImage->GetNode(), m_Boundary.y, m_FirstPassDuration).Eased(Ease::InSine))
            .Wait(m_StayDuration)
            .Cycles(loopCount);
}

void ButtonShineEffect::StopEffect() {
    _shineSequence.Stop();
    m_ShineImage->GetRect().SetAnchoredPosition({m_Boundary.x, 0});
}

}  // namespace Telvaro
