/*
 * Writes a log line per report while EnableLogs is set. The flag starts false in the base class,
 * so a new adapter stays silent until someone sets it.
 */
#include "game/shell/DebugAnalytics.h"

#include "engine/services/Log.h"

namespace Telvaro {

void DebugAnalytics::InitializeAdapter() {
    if (EnableLogs) Engine::Log::Info("[DebugAnalytics]: initializing analytics adapter.");
}

// The log tells just that the call came, without its key or fields.
void DebugAnalytics::SendLevelStart(std::string_view, const Fields&) {
    if (EnableLogs) Engine::Log::Info("[DebugAnalytics]:sending level start.");
}

void DebugAnalytics::SendLevelEnd(std::string_view, const Fields&) {
    if (EnableLogs) Engine::Log::Info("[DebugAnalytics]:sending level end.");
}

void DebugAnalytics::SendCustomEvent(std::string_view eventKey, const Fields&) {
    if (EnableLogs) Engine::Log::Info("[DebugAnalytics]:sending custom event {}", eventKey);
}

// AnalyticsManager sends its adapter events through this overload, so these are the lines that
// show its keys and values.
void DebugAnalytics::SendCustomEvent(std::string_view eventKey, float value) {
    if (EnableLogs) Engine::Log::Info("[DebugAnalytics]:sending value based custom event {} : {}", eventKey, value);
}

}  // namespace Telvaro
