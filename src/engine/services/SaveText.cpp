/*
 * Writes stored values as flat TOML, one `key = value` to a line, and reads them back. `Write`
 * ends the text with a fixed comment that `Read` insists on, so a save that was cut short is
 * refused. Reading is all or nothing: one unusable value rejects the whole text.
 */
#include "engine/services/SaveText.h"

#include <sstream>

#include "engine/core/Toml.h"

namespace Engine::SaveText {

namespace {

constexpr std::string_view LastLine = "\n# end of save\n";

bool IsBareKey(std::string_view key) {
    // The characters TOML allows in an unquoted key. A dot is not among them: `a.b` without quotes
    // would be read as a table `a`, which `ReadValue` refuses.
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    return !key.empty() && key.find_first_not_of(Allowed) == key.npos;
}

std::optional<Store::Value> ReadValue(const toml::node& node) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* number = node.as_floating_point()) return static_cast<float>(number->get());
    // Empty when the number does not fit an `int`, which makes `Read` fail.
    if (node.is_integer()) return node.value<int>();
    return std::nullopt;
}

}  // namespace

std::string Write(const Store::Values& values) {
    std::ostringstream text;
    const auto print = [&text](const auto& value) {
        text << toml::toml_formatter(toml::value(value), toml::format_flags::allow_unicode_strings);
    };
    // Line by line, because toml++ leaves a key with an apostrophe unquoted, and then cannot read it.
    for (const auto& [key, value] : values) {
        // No break before the first entry; `LastLine` brings the one after the last.
        if (text.tellp() > 0) text << '\n';
        if (IsBareKey(key)) {
            text << key;
        } else {
            print(key);
        }
        text << " = ";
        std::visit(print, value);
    }
    text << LastLine;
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
