/*
 * Keeps a flag for unsaved changes and the time of the last write, from which it tells whether
 * another is due.
 */
#include "host/common/SaveSchedule.h"

#include "engine/services/Store.h"

namespace Engine {

namespace {

constexpr double SecondsBetweenWrites = 0.5;

}  // namespace

SaveSchedule::SaveSchedule(Store& store) {
    store.OnChange.Subscribe(this, [this](std::string_view, const Store::Value*) { _hasChanges = true; });
}

bool SaveSchedule::IsDue(double now) const {
    return _hasChanges && now >= _lastWrite + SecondsBetweenWrites;
}

void SaveSchedule::OnWriteBegun(double now) {
    // Cleared as the write begins, so a change made during it still counts as unsaved.
    _hasChanges = false;
    _lastWrite = now;
}

bool SaveSchedule::OnWriteEnded(const std::string& error) {
    _hasChanges |= !error.empty();
    // The same error twice running is reported once; a success in between makes it new again.
    return std::exchange(_lastError, error) != error && !error.empty();
}

}  // namespace Engine
