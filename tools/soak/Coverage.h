#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Telvaro {

/// Where the monkey has spent its time, which tells how much a run without faults is worth.
struct Coverage {
    enum Place { Loading, Day, Night, Defeat, Victory, Menu, Shop, Workbench, PlaceCount };
    static constexpr std::array<std::string_view, PlaceCount> Names = {"loading", "day",  "night", "defeat",
                                                                       "victory", "menu", "shop",  "workbench"};

    std::array<double, PlaceCount> Seconds{};
    std::array<int, PlaceCount> Visits{};
    Place Last = PlaceCount;

    /// Counts the frame that the running game has just stepped.
    void CountFrame(double seconds);
    void Add(const Coverage& other);
    /// The visits, such as "day 9, night 8".
    std::string Text() const;
};

}  // namespace Telvaro
