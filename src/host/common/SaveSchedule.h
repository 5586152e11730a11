#pragma once

#include <limits>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Store;

/// Tells a host when to write the store: soon after a change, not too often, and again after a failure.
class SaveSchedule : public Object {
public:
    explicit SaveSchedule(Store& store);

    bool HasChanges() const { return _hasChanges; }
    bool IsDue(double now) const;
    void OnWriteBegun(double now);
    /// `error` is empty after a success. Returns whether the player has yet to be told of this failure.
    bool OnWriteEnded(const std::string& error);

private:
    bool _hasChanges = false;
    double _lastWrite = std::numeric_limits<double>::lowest();
    std::string _lastError;
};

}  // namespace Engine
