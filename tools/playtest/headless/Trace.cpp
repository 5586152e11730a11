/*
 * Keeps an ordered list of stamped lines and searches it by text. A new line is stored first and
 * then announced, so a listener can already find it in the list.
 */
#include "playtest/headless/Trace.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

namespace {

bool Mentions(const Trace::Line& line, std::string_view text) {
    return line.Text().find(text) != std::string::npos;
}

}  // namespace

void Trace::Add(std::string_view kind, std::string detail) {
    _lines.push_back({Time::Unscaled(), std::string(kind), std::move(detail)});
    OnLine.Raise(_lines.back());
}

std::vector<std::string> Trace::Details(std::string_view kind) const {
    std::vector<std::string> details;
    for (const Line& line : _lines) {
        if (line.Kind == kind) details.push_back(line.Detail);
    }
    return details;
}

// The pointer leads into the vector, so it holds only until the next Add or Clear.
const Trace::Line* Trace::Find(std::string_view text, std::size_t first) const {
    for (std::size_t i = first; i < _lines.size(); ++i) {
        if (Mentions(_lines[i], text)) return &_lines[i];
    }
    return nullptr;
}

// Counts lines, not occurrences: a line with the text twice counts once.
int Trace::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [text](const Line& line) { return Mentions(line, text); }));
}

}  // namespace Engine
