/*
 * Fills the store from the save, then writes changes in the background, one write at a time. The
 * schedule decides when one is due and hears how it ended.
 */
#include "host/native/AutoSave.h"

#include "engine/services/Log.h"

namespace Engine {

AutoSave::AutoSave(Store& store, const std::string& path)
    : _store(store), _files(path), _slot(_files, path), _schedule(store) {
    store.Replace(_slot.Load());
}

void AutoSave::Update(double now) {
    _now = now;
    if (_write.valid() && _write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    EndWrite();
    if (_schedule.IsDue(now)) BeginWrite();
}

bool AutoSave::Flush() {
    // A write under way may hold older values, so it must end before the rest is written.
    EndWrite();
    if (_schedule.HasChanges()) BeginWrite();
    EndWrite();
    return !_schedule.HasChanges();
}

void AutoSave::BeginWrite() {
    _schedule.OnWriteBegun(_now);
    // The values are fetched on the calling thread, before the task starts.
    _write = std::async(std::launch::async, [this, values = _store.All()] { return _slot.Save(values); });
}

void AutoSave::EndWrite() {
    if (!_write.valid()) return;
    const std::string error = _write.get();
    if (_schedule.OnWriteEnded(error)) Log::Error("Progress could not be saved: {}", error);
}

}  // namespace Engine
