#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Store.h"

/// The store as a TOML text. Its last line is a fixed one, so a text that was cut short never passes for a whole save.
namespace Engine::SaveText {

std::string Write(const Store::Values& values);
/// Nothing for a text that is damaged or cut short.
std::optional<Store::Values> Read(std::string_view text);

}  // namespace Engine::SaveText
