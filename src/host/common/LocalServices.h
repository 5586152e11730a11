#pragma once

#include "engine/services/Analytics.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"

namespace Engine {

/// The wall clock in the user's time zone.
class LocalClock : public Clock {
public:
    DateTime Now() const override;
};

/// Prints information to standard output and errors to standard error.
class ConsoleLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

/// Shows the reports in the log of a debug run, and keeps them nowhere.
class LoggedAnalytics : public Analytics {
public:
    void GameStarted(int level) override;
    void GameFinished(float score) override;
    void CustomEvent(std::string_view name) override;
};

}  // namespace Engine
