#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Telvaro {

/// Where each data asset came from, for the authoring operations that gather assets by folder.
class AssetIndex {
public:
    static constexpr std::string_view DataFolder = "assets/data/";

    /// `file` is its path within the data folder.
    template <class T>
    void Add(std::string_view file, T& asset) {
        _entries.push_back({std::string(DataFolder).append(file), &asset});
    }

    /// Runs an authoring operation, whose searches look into this index.
    template <class Operation>
    void Author(Operation operation) const {
        const AssetIndex* outer = std::exchange(_open, this);
        operation();
        _open = outer;
    }

    /// In the order in which they were added; none outside an authoring operation.
    template <class T>
    static std::vector<T*> Search(std::string_view path) {
        std::vector<T*> found;
        if (!_open) return found;
        for (const Entry& entry : _open->_entries) {
            T* const* asset = std::any_cast<T*>(&entry.Asset);
            if (asset && entry.Path.starts_with(path)) found.push_back(*asset);
        }
        return found;
    }

private:
    struct Entry {
        std::string Path;
        std::any Asset;
    };

    static inline const AssetIndex* _open = nullptr;
    std::vector<Entry> _entries;
};

}  // namespace Telvaro
