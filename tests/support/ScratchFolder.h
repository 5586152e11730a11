#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// An empty folder that is removed with all that a test has put in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string Path(const std::string& name) const { return _root / name; }
    /// Empty if there is no such file.
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _root;
};

}  // namespace Engine
