/*
 * Converts between a fixed text form and a count of seconds, leaving the calendar to chrono. No
 * time zone is applied in either direction, so text that `Parse` accepts comes back unchanged from
 * `ToString`.
 */
#include "engine/services/Clock.h"

#include <chrono>

#include <fmt/core.h>

namespace Engine {

namespace chrono = std::chrono;

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view Form = "0000-00-00 00:00:00";
    if (text.size() != Form.size()) return std::nullopt;
    for (std::size_t i = 0; i < Form.size(); ++i) {
        const bool fits = Form[i] == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == Form[i];
        if (!fits) return std::nullopt;
    }

    const auto pairAt = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    // The year is joined from two pairs: 20 * 100 + 26 is 2026. The other slashes are chrono's way
    // to build a date.
    const chrono::year_month_day date = chrono::year(pairAt(0) * 100 + pairAt(2)) / pairAt(5) / pairAt(8);
    const int hour = pairAt(11), minute = pairAt(14), second = pairAt(17);
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    const chrono::seconds midnight = chrono::sys_days(date).time_since_epoch();
    return DateTime{midnight.count() + hour * 3600 + minute * 60 + second};
}

std::string DateTime::ToString() const {
    const chrono::sys_seconds moment{chrono::seconds(Seconds)};
    // Rounds down, also before 1970: -1 second falls on 1969-12-31 and leaves 86399, which prints
    // as 23:59:59.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const auto second = (moment - midnight).count();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                       second / 60 % 60, second % 60);
}

}  // namespace Engine
