#pragma once

#include <string>

#include "host/common/SaveSlot.h"

namespace Engine {

/// Keeps a save's texts in files named by their paths. Only the first running copy of the game to open a save may
/// write.
class SaveFiles : public SaveMedium {
public:
    explicit SaveFiles(const std::string& savePath);
    SaveFiles(const SaveFiles&) = delete;
    ~SaveFiles() override;

    Contents Read(const std::string& path) override;
    std::string Write(const std::string& path, const std::string& text) override;

private:
    std::string Lock();

    std::string _lockPath;
    int _lock = -1;
    /// It stays so when the other copy ends: what this one loaded is out of date by then.
    bool _isSecondCopy = false;
};

}  // namespace Engine
