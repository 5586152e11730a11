#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A local date and time, to the second.
struct DateTime {
    /// Since 1970-01-01 00:00:00 on the same wall clock.
    std::int64_t Seconds = 0;

    /// Reads the fixed form "2026-12-26 17:30:00"; nothing for any other text or for a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const DateTime&) const = default;
};

/// The time between two dates; negative when it runs backwards.
struct TimeSpan {
    std::int64_t Seconds = 0;

    double TotalMinutes() const { return static_cast<double>(Seconds) / 60; }
    double TotalDays() const { return static_cast<double>(Seconds) / 86400; }
};

inline TimeSpan operator-(DateTime to, DateTime from) {
    return {to.Seconds - from.Seconds};
}

/// The device's wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

Clock& GetClock();

}  // namespace Engine
