/*
 * Finds the two keys around a time by scanning forwards, then blends between their values.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time < _keys.front().Time) return _keys.front().Value;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const Key& next = _keys[i];
        if (time >= next.Time) continue;
        const Key& key = _keys[i - 1];
        if (key.ToNext == Blend::Step) return key.Value;
        // Here key.Time <= time < next.Time, so the divisor is above zero even if other keys share
        // a time.
        const float t = (time - key.Time) / (next.Time - key.Time);
        return Lerp(key.Value, next.Value, key.ToNext == Blend::Smooth ? t * t * (3 - 2 * t) : t);
    }
    return _keys.back().Value;
}

}  // namespace Engine
