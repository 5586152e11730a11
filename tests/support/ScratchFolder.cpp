/*
 * Makes a uniquely named temporary folder and reads and writes files by names relative to it.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "telvaro-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _root = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code keeps the destructor from throwing.
    std::filesystem::remove_all(_root, ignored);
}

std::string ScratchFolder::Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return text.str();
}

void ScratchFolder::Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((_root / name).parent_path());
    std::ofstream(Path(name), std::ios::binary) << text;
}

}  // namespace Engine
