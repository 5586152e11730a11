/*
 * Reads progress from the store and brings counts into range before anyone sees them. The raising
 * functions start from those corrected reads, so a raise also replaces an out-of-range stored
 * count with a valid one. At the largest `int` a count stays where it is.
 */
#include "game/foundation/Stored.h"

#include <algorithm>

#include "engine/services/Store.h"
#include "game/foundation/Saturate.h"
#include "game/foundation/SaveKeys.h"

namespace Telvaro::Stored {

using Engine::GetStore;

int LevelNumber() {
    return std::max(1, GetStore().GetInt(SaveKeys::CurrentLevelNumber, 1));
}

void RaiseLevelNumber() {
    GetStore().SetInt(SaveKeys::CurrentLevelNumber, SaturatingAdd(LevelNumber(), 1));
}

int TryCount(int whenAbsent) {
    // The bound applies to the fallback too, so a negative `whenAbsent` gives 0.
    return std::max(0, GetStore().GetInt(SaveKeys::CurrentLevelTryCount, whenAbsent));
}

void RaiseTryCount() {
    GetStore().SetInt(SaveKeys::CurrentLevelTryCount, SaturatingAdd(TryCount(), 1));
}

std::optional<Engine::DateTime> Date(std::string_view key) {
    return Engine::DateTime::Parse(GetStore().GetString(key));
}

std::optional<Engine::TimeSpan> TimeSince(std::string_view key) {
    const auto date = Date(key);
    if (!date) return std::nullopt;
    // Negative if the clock now stands before the stored date.
    return Engine::GetClock().Now() - *date;
}

void SetDateToNow(std::string_view key) {
    GetStore().SetString(key, Engine::GetClock().Now().ToString());
}

}  // namespace Telvaro::Stored
