#include "engine/services/SaveText.h"

#include <sstream>

#include "engine/core/Toml.h"

namespace Engine::SaveText {

namespace {

constexpr std::string_view LastLine = "\n# end of save\n";

std::optional<Store::Value> ReadValue(const toml::node& node) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* number = node.as_floating_point()) return static_cast<float>(number->get());
    if (node.is_integer()) return node.value<int>();
    return std::nullopt;
}

}  // namespace

std::string Write(const Store::Values& values) {
    toml::table table;
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { table.insert(entry.first, value); }, entry.second);
    }
    std::ostringstream text;
    text << toml::toml_formatter(table, toml::format_flags::allow_unicode_strings) << LastLine;
    return text.str();
}

std::optional<Store::Values> Read(std::string_view text) {
    if (!text.ends_with(LastLine)) return std::nullopt;
    const toml::parse_result parsed = ParseToml(text);
    if (!parsed) return std::nullopt;

    Store::Values values;
    for (const auto& [key, node] : parsed.table()) {
        std::optional<Store::Value> value = ReadValue(node);
        if (!value) return std::nullopt;
        values.emplace(key.str(), std::move(*value));
    }
    return values;
}

}  // namespace Engine::SaveText
