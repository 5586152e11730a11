#pragma once

#include <optional>
#include <string>

namespace Telvaro {

/// How a try at a level ended.
struct LevelResult {
    bool Won = false;
    /// Counted from 1.
    int Night = 0;

    /// What the end screen that is up says; nothing while there is none.
    static std::optional<LevelResult> OnScreen();
    /// Such as "lost night 7".
    std::string Text() const;
};

}  // namespace Telvaro
