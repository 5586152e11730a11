#pragma once

#include <string_view>

namespace Engine {

/// Receives reports of what the player does. No host sends them off the device.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void GameStarted(int level) = 0;
    virtual void GameFinished(float score) = 0;
    virtual void CustomEvent(std::string_view name) = 0;
};

Analytics& GetAnalytics();

}  // namespace Engine
