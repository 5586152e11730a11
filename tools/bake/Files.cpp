/*
 * Reads and writes whole files as raw bytes and lists folders. A file that can't be opened gives
 * nullopt, and a folder that can't be opened an empty list.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace Bake {

std::optional<std::string> ReadFile(const Path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteFile(const Path& path, std::string_view bytes) {
    std::ostringstream temporary;
    // With the thread's id in the name, two threads that write the same path at once don't share a
    // temporary file.
    temporary << path.string() << '.' << std::this_thread::get_id();
    std::ofstream file(temporary.str(), std::ios::binary);
    file << bytes;
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(temporary.str(), path, error);
    return file && !error;
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file(error) && !name.starts_with('.') && name.ends_with(extension)) files.push_back(entry);
    }
    // Directory iteration has no set order; sorting makes it repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Bake
