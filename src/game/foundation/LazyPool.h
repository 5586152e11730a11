#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Telvaro {

/// A fixed ring of ready-made items, handed out in turn whether or not they are still in use.
template <class T>
class LazyPool {
public:
    LazyPool() = default;
    /// With that many empty slots.
    explicit LazyPool(int size) : _items(size > 0 ? static_cast<std::size_t>(size) : 0) {}
    explicit LazyPool(std::vector<T*> items) : _items(std::move(items)) {}

    std::span<T* const> Items() const { return _items; }
    /// The slot that is handed out next.
    int Index() const { return static_cast<int>(_index); }

    /// Null for an empty slot or an empty ring.
    T* Peek() const { return _items.empty() ? nullptr : _items[_index]; }

    T* GetItem() {
        T* item = Peek();
        GoNext();
        return item;
    }

    /// A slot outside the ring is ignored.
    void AddItem(int index, T* item) {
        if (const auto slot = static_cast<std::size_t>(index); slot < _items.size()) _items[slot] = item;
    }

private:
    void GoNext() {
        if (++_index >= _items.size()) _index = 0;
    }

    std::vector<T*> _items;
    std::size_t _index = 0;
};

}  // namespace Telvaro
