#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"

namespace Engine {

/// The player's progress as keys and values, in memory. A host loads it before launch and saves it when it changes.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Raised with the key and its new value, or null when it was deleted. Storing an equal value is no change.
    Event<std::string_view, const Value*> OnChange;

    /// A value of another type reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const Values& All() const { return _values; }
    /// Takes over loaded values without reporting a change.
    void Replace(Values values) { _values = std::move(values); }

private:
    void Set(std::string_view key, Value value);

    Values _values;
};

Store& GetStore();

}  // namespace Engine
