#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// What a run did that can be told from outside, in order: its scenes, sounds, reports, stored values and log.
class Trace {
public:
    struct Line {
        double Seconds = 0;
        /// Such as "sound", "store" or "error".
        std::string Kind;
        std::string Detail;

        /// "KIND DETAIL".
        std::string Text() const { return Kind + ' ' + Detail; }
    };

    Event<const Line&> OnLine;

    /// Stamps the line with the time since launch.
    void Add(std::string_view kind, std::string detail);
    void Clear() { _lines.clear(); }

    const std::vector<Line>& Lines() const { return _lines; }
    /// The details of every line of one kind.
    std::vector<std::string> Details(std::string_view kind) const;
    /// The first line from index `first` on whose "KIND DETAIL" contains the text, or null.
    const Line* Find(std::string_view text, std::size_t first = 0) const;
    bool Contains(std::string_view text) const { return Find(text) != nullptr; }
    int Count(std::string_view text) const;

private:
    std::vector<Line> _lines;
};

}  // namespace Engine
