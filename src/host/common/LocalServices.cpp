/*
 * Supplies the clock, the log and the analytics from the C library and the engine's own log. Game
 * starts and finishes are turned into custom events, so one debug check covers them all.
 */
#include "host/common/LocalServices.h"

#include <cstdio>
#include <ctime>

#include "engine/services/Device.h"

namespace Engine {

DateTime LocalClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's offset is added to the UTC seconds: two hours east, 1000 becomes 8200.
    return {std::int64_t{now} + local.tm_gmtoff};
}

void ConsoleLog::Write(LogLevel level, std::string_view line) {
    std::FILE* stream = level == LogLevel::Error ? stderr : stdout;
    // A view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stream);
}

void LoggedAnalytics::GameStarted(int level) {
    CustomEvent(fmt::format("game started {}", level));
}

void LoggedAnalytics::GameFinished(float score) {
    CustomEvent(fmt::format("game finished {}", score));
}

void LoggedAnalytics::CustomEvent(std::string_view name) {
    if (GetDevice().IsDebug) Log::Info("analytics {}", name);
}

}  // namespace Engine
