#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

std::optional<std::string> ReadFile(const Path& path);
/// The file appears whole or not at all.
bool WriteFile(const Path& path, std::string_view bytes);
/// The files in and below a folder, sorted, and without hidden ones. An empty extension takes them all.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

}  // namespace Bake
