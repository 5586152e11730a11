#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Telvaro {

/// Data assets of one kind, by name and in the order in which they are written. They never move.
template <class T>
class AssetList {
public:
    T& Add(std::string name) {
        _names.push_back(std::move(name));
        return _assets.emplace_back();
    }

    /// Null for an unknown name.
    T* Find(std::string_view name) {
        const auto found = std::find(_names.begin(), _names.end(), name);
        return found == _names.end() ? nullptr : &_assets[found - _names.begin()];
    }

    T& operator[](std::size_t index) { return _assets[index]; }
    std::size_t size() const { return _assets.size(); }
    auto begin() { return _assets.begin(); }
    auto end() { return _assets.end(); }

private:
    std::vector<std::string> _names;
    std::deque<T> _assets;
};

}  // namespace Telvaro
