#pragma once

#include <string>
#include <string_view>

namespace Bake {

/// Runs SoX in its repeatable mode and gives what it wrote. The arguments are split at spaces; no shell sees them.
std::string RunSox(const std::string& arguments, std::string_view input, std::string& error);

}  // namespace Bake
