#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace Telvaro {

/// The names in a league table.
struct NamesDB {
    std::string PlayerName;
    std::vector<std::string> Names;

    /// Authoring: appends each word of the text.
    void AddNames(const std::string& namesToAdd) {
        std::istringstream words(namesToAdd);
        for (std::string name; words >> name;) Names.push_back(name);
    }
};

}  // namespace Telvaro
