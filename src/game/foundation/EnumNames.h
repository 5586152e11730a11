#pragma once

#include <string_view>

namespace Telvaro {

/// A row of the table that `NamesOf(Enum)`, declared beside an enum, gives for it.
template <class Enum>
struct EnumName {
    Enum Value;
    std::string_view Name;
};

/// The value's name in the code; empty for a value that has none.
template <class Enum>
std::string_view NameOf(Enum value) {
    for (const EnumName<Enum>& row : NamesOf(value)) {
        if (row.Value == value) return row.Name;
    }
    return {};
}

}  // namespace Telvaro
