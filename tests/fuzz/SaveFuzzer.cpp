#include "engine/services/Clock.h"
#include "engine/services/SaveText.h"
#include "fuzz/Fuzzer.h"

using namespace Engine;

/// Whatever passes for a save must pass again, unchanged, once the game has written it back.
void Fuzz(std::string_view input) {
    const std::optional<Store::Values> values = SaveText::Read(std::string(input) + "\n# end of save\n");
    if (!values) return;
    const std::string written = SaveText::Write(*values);
    const std::optional<Store::Values> again = SaveText::Read(written);
    Require(again && SaveText::Write(*again) == written);

    for (const auto& [key, value] : *values) {
        const std::string* text = std::get_if<std::string>(&value);
        if (const auto date = text ? DateTime::Parse(*text) : std::nullopt) Require(date->ToString() == *text);
    }
}
