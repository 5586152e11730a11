/*
 * Follows the live virtual camera and eases over from the old position when another takes its
 * place.
 */
#include "engine/graphics/CameraRig.h"

namespace Engine {
namespace {

/// Two sines per axis whose periods never line up, within -1 to 1.
Vec3 Tremble(double time) {
    const auto wave = [time](double slow, double fast) {
        return static_cast<float>(0.6 * std::sin(time * slow) + 0.4 * std::sin(time * fast + 1));
    };
    return {wave(47, 83), wave(59, 101), 0};
}

}  // namespace

VirtualCamera* CameraRig::Live() const {
    // Starting from the current camera with a strict comparison means that equal priorities never
    // cause a switch.
    VirtualCamera* best = _live;
    for (VirtualCamera* camera : m_Cameras) {
        if (!best || camera->m_Priority > best->m_Priority) best = camera;
    }
    return best;
}

void CameraRig::OnFrame() {
    VirtualCamera* const live = Live();
    if (!live) return;
    if (live != _live) {
        // _position excludes the tremble and may itself be mid-glide, so an interrupted glide
        // continues without a jump.
        _blendFrom = _position;
        // The first camera is shown at once, as there is nothing to glide from.
        _blendLeft = _live ? m_BlendDuration : 0;
        _live = live;
    }

    _position = live->GetNode().Position();
    _blendLeft -= Time::Delta();
    if (_blendLeft > 0) {
        _position = Lerp(_position, _blendFrom, Evaluate(Ease::InOutSine, _blendLeft / m_BlendDuration));
    }

    const float sway = live->m_Noise.AmplitudeGain * live->m_Noise.Reach;
    GetNode().SetPosition(sway == 0 ? _position : _position + Tremble(Time::Now()) * sway);
}

}  // namespace Engine
