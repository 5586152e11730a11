/*
 * Maps a share of time from 0 to 1 onto a share of the way, which may leave that range for the
 * back curves.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

enum class Ease : std::uint8_t { OutQuad, Linear, InSine, OutSine, InOutSine, InCirc, InBack, OutBack, OutBounce };

/// The share of the way that is covered at share `t` of the time.
inline float Evaluate(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    // Dips below zero before rising to 1: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about
    // -0.088, so OutBack there gives 1.088.
    const auto back = [](float x) { return x * x * ((Overshoot + 1) * x - Overshoot); };
    const auto arc = [t](float centre, float lowest) { return 7.5625f * (t - centre) * (t - centre) + lowest; };

    switch (ease) {
        case Ease::OutQuad: return t * (2 - t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return 1 - back(1 - t);
        case Ease::OutBounce:
            // Since 7.5625 is 2.75 squared, each arc reaches 1 at its borders: the second gives
            // 0.25 + 0.75.
            if (t < 1 / 2.75f) return arc(0, 0);
            if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
            if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
            return arc(2.625f / 2.75f, 0.984375f);
    }
    return t;
}

}  // namespace Engine
