/*
 * Bobs the node between its position when play begins and a point above it.
 */
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

void HoverUI::Play() {
    // Starting again in mid-bob would record a raised position as the start, and the node would
    // creep upwards.
    if (_tween.IsAlive()) return;
    _startAnchorPos = GetNode().LocalPosition;
    _tween = Tween::LocalPosition(GetNode(), *_startAnchorPos + Vec3(0, m_Delta, 0), m_Duration)
                 .Eased(m_EaseSetting)
                 .Cycles(Endless, CycleMode::Yoyo);
}

void HoverUI::Stop() {
    if (!_startAnchorPos) return;
    Tween::StopAll(GetNode());
    GetNode().LocalPosition = *_startAnchorPos;
}

void HoverUI::OnFirstFrame() {
    Tween::WarnOnInactiveTarget(false);
    if (m_AutoStart) Play();
}

}  // namespace Telvaro
