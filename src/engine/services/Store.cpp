/*
 * Reads look a key up by type, while setters and deletions change the map first and raise OnChange
 * afterwards, so a handler that reads the store finds the new state.
 */
#include "engine/services/Store.h"

namespace Engine {

namespace {

template <class T>
const T* Find(const Store::Values& values, std::string_view key) {
    const auto found = values.find(key);
    // Null for a missing key and for a value of another type alike, which is what sends the
    // getters to their fallback.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(_values, key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(_values, key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

bool Store::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    // The extracted node keeps the key's text alive for the handlers, even if the caller's view
    // pointed into the map.
    const auto deleted = _values.extract(found);
    OnChange.Raise(deleted.key(), nullptr);
}

void Store::DeleteAll() {
    // The map is emptied before the first handler runs, so what handlers store meanwhile is kept.
    for (const auto& [key, value] : std::exchange(_values, {})) OnChange.Raise(key, nullptr);
}

void Store::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // The type counts too: int 1 over float 1 is a change.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), value);
    OnChange.Raise(key, &value);
}

}  // namespace Engine
