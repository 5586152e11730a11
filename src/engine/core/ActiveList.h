#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// An item's place in an `ActiveList`.
struct ListSlot {
    static constexpr std::size_t None = ~std::size_t{0};
    std::size_t Index = None;
};

/// The things of one kind that are switched on, in the order they joined. Joining and leaving take constant time and
/// are safe during a visit.
template <class T>
class ActiveList {
public:
    void Add(T& item, ListSlot& slot) {
        if (slot.Index != ListSlot::None) return;
        if (_gaps > _entries.size() / 2) CloseGaps();
        slot.Index = _entries.size();
        _entries.push_back({&item, &slot});
    }

    void Remove(ListSlot& slot) {
        if (slot.Index == ListSlot::None) return;
        _entries[slot.Index] = {};
        slot.Index = ListSlot::None;
        ++_gaps;
    }

    /// Items that join during the visit are left for the next one.
    template <class Visitor>
    void ForEach(Visitor visit) {
        if (_gaps > 0) CloseGaps();
        ++_visitDepth;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* item = _entries[i].Item) visit(*item);
        }
        --_visitDepth;
    }

private:
    struct Entry {
        T* Item = nullptr;
        ListSlot* Slot = nullptr;
    };

    void CloseGaps() {
        if (_visitDepth > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.Item == nullptr; });
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i].Slot->Index = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _visitDepth = 0;
};

}  // namespace Engine
