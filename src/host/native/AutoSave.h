#pragma once

#include <future>
#include <string>

#include "host/common/SaveSchedule.h"
#include "host/native/SaveFiles.h"

namespace Engine {

/// Loads the store from a file and keeps the file up to date, writing off the frame's thread.
class AutoSave {
public:
    AutoSave(Store& store, const std::string& path);
    ~AutoSave() { Flush(); }

    /// Call it between frames, so that a frame's changes reach the disk together.
    void Update(double now);
    /// Writes what is left and waits for it. Returns whether every change is on the disk.
    bool Flush();

private:
    void BeginWrite();
    void EndWrite();

    Store& _store;
    SaveFiles _files;
    SaveSlot _slot;
    SaveSchedule _schedule;
    double _now = 0;
    std::future<std::string> _write;
};

}  // namespace Engine
