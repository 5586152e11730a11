#pragma once

#include <string>
#include <vector>

namespace Telvaro {

/// The display names of the worlds, one per level.
struct WorldNameSo {
    std::vector<std::string> m_Names;
};

}  // namespace Telvaro
