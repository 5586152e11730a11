#pragma once

#include <string_view>

#include <toml++/toml.h>

namespace Engine {

/// Use this in place of `toml::parse`, for a text can nest so deeply that the library runs out of stack.
toml::parse_result ParseToml(std::string_view text, std::string_view path = {});

}  // namespace Engine
