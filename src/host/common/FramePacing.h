#pragma once

#include <optional>

namespace Engine {

/// How many refreshes of the display a frame lasts: the most that still reach the target rate.
int RefreshesPerFrame(double displayRate, int targetRate);

/// Turns the moments at which frames begin into the lengths of the game's steps.
class FrameTimer {
public:
    static constexpr float LongestStep = 0.1f;

    float BeginFrame(double now);
    /// The time until the next frame does not count.
    void Pause() { _lastFrame.reset(); }

private:
    std::optional<double> _lastFrame;
};

/// For a host that is called at every refresh and is not told the display's rate: picks the calls that get a frame.
class RefreshDivider {
public:
    bool IsFrameDue(double now, int targetRate);

private:
    double _refreshSeconds = 1 / 60.;
    double _lastRefresh = 0;
    double _lastFrame = 0;
};

}  // namespace Engine
