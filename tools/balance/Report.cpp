/*
 * Prints tables of the recorded nights. Both tables group the records by a field, level first, and
 * then filter or average each group. Records may come in any order, since the maps sort the rows.
 */
#include "balance/Report.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace Telvaro {

namespace {

using End = NightRecord::End;
using Nights = std::vector<NightRecord>;

// Takes a pointer to the field to group by. Groups come in ascending order and none is empty.
std::map<int, Nights> GroupBy(std::span<const NightRecord> nights, int NightRecord::*key) {
    std::map<int, Nights> groups;
    for (const NightRecord& night : nights) groups[night.*key].push_back(night);
    return groups;
}

// Works on its own copy, so the caller's group stays whole.
Nights EndingIn(Nights nights, End outcome) {
    std::erase_if(nights, [outcome](const NightRecord& night) { return night.Outcome != outcome; });
    return nights;
}

// An empty group has a mean of 0, as when nobody won a level.
template <class Number>
double Mean(const Nights& nights, Number NightRecord::*field) {
    double sum = 0;
    for (const NightRecord& night : nights) sum += night.*field;
    return nights.empty() ? 0 : sum / static_cast<double>(nights.size());
}

/// Each value with how often it came, such as "2:11 3:4".
std::string Tally(const Nights& nights, int NightRecord::*field) {
    std::vector<std::string> counts;
    for (const auto& [value, group] : GroupBy(nights, field))
        counts.push_back(fmt::format("{}:{}", value, group.size()));
    return fmt::format("{}", fmt::join(counts, " "));
}

/// The range of the middle nine tenths.
std::string UsualSeconds(Nights nights) {
    std::sort(nights.begin(), nights.end(), [](const auto& a, const auto& b) { return a.Seconds < b.Seconds; });
    // A twentieth is cut from either end: 40 nights give the third shortest to the third longest.
    // With fewer than 20 nothing is cut. There must be at least one night, which a group from
    // GroupBy has.
    const std::size_t tail = nights.size() / 20;
    return fmt::format("{:.0f} to {:.0f}", nights[tail].Seconds, nights[nights.size() - 1 - tail].Seconds);
}

}  // namespace

void PrintLevels(std::span<const NightRecord> nights) {
    // The heading and the rows share one format, which keeps the columns aligned. It only aligns,
    // so the mean is turned into text beforehand.
    constexpr std::string_view Row = "{:>5}  {:>4}  {:>5}  {:<32}  {:<9}  {}\n";
    fmt::print(fmt::runtime(Row), "level", "wins", "tries", "won on try:seeds", "night s", "fell on night:bases");
    for (const auto& [level, played] : GroupBy(nights, &NightRecord::Level)) {
        // Only a try's last night carries Won, so each win is one record and its Try tells how
        // many tries it took. Losses are counted likewise, but one seed can lose a level several
        // times.
        const Nights wins = EndingIn(played, End::Won);
        fmt::print(fmt::runtime(Row), level, wins.size(), fmt::format("{:.1f}", Mean(wins, &NightRecord::Try)),
                   Tally(wins, &NightRecord::Try), UsualSeconds(played),
                   Tally(EndingIn(played, End::Lost), &NightRecord::Night));
    }
}

void PrintNights(std::span<const NightRecord> nights) {
    fmt::print("level  night  played  seconds  escapes  on first tries  falls\n");
    for (const auto& [level, ofLevel] : GroupBy(nights, &NightRecord::Level)) {
        for (const auto& [night, played] : GroupBy(ofLevel, &NightRecord::Night)) {
            // The count is of tries that reached this night. First tries are averaged apart from
            // the rest; if none got this far, the lookup makes an empty group and the column shows
            // 0.00.
            fmt::print("{:>5}  {:>5}  {:>6}  {:>7.1f}  {:>7.2f}  {:>14.2f}  {:>5}\n", level, night, played.size(),
                       Mean(played, &NightRecord::Seconds), Mean(played, &NightRecord::Escapes),
                       Mean(GroupBy(played, &NightRecord::Try)[1], &NightRecord::Escapes),
                       EndingIn(played, End::Lost).size());
        }
    }
    fmt::print("\n");
}

}  // namespace Telvaro
