#include "host/common/FramePacing.h"

#include <algorithm>
#include <utility>

namespace Engine {

int RefreshesPerFrame(double displayRate, int targetRate) {
    // A display sold as 120 Hz may run, or be measured, a little below that.
    constexpr double Leeway = 1.04;
    return targetRate > 0 ? std::max(1, static_cast<int>(displayRate * Leeway / targetRate)) : 1;
}

float FrameTimer::BeginFrame(double now) {
    const double elapsed = now - std::exchange(_lastFrame, now).value_or(now);
    return std::clamp(static_cast<float>(elapsed), 0.f, LongestStep);
}

bool RefreshDivider::IsFrameDue(double now, int targetRate) {
    // A missed refresh says nothing about the display, so no one interval may move the estimate far.
    const double interval = now - std::exchange(_lastRefresh, now);
    _refreshSeconds += std::clamp(interval - _refreshSeconds, -_refreshSeconds, _refreshSeconds) / 32;

    const int refreshes = RefreshesPerFrame(1 / _refreshSeconds, targetRate);
    if (refreshes > 1 && now - _lastFrame < (refreshes - 0.5) * _refreshSeconds) return false;
    _lastFrame = now;
    return true;
}

}  // namespace Engine
