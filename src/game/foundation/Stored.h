#pragma once

#include <optional>
#include <string_view>

#include "engine/services/Clock.h"

/// Reads and raises stored progress in ways that are safe whatever the save holds.
namespace Telvaro::Stored {

/// At least 1.
int LevelNumber();
void RaiseLevelNumber();

/// At least 0.
int TryCount(int whenAbsent = 0);
void RaiseTryCount();

/// Nothing if the key is absent or unreadable.
std::optional<Engine::DateTime> Date(std::string_view key);
/// From the stored date to now.
std::optional<Engine::TimeSpan> TimeSince(std::string_view key);
void SetDateToNow(std::string_view key);

}  // namespace Telvaro::Stored
