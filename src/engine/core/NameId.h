#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// A name boiled down to a number that is cheap to compare: `static constexpr NameId Run{"Run"};`
class NameId {
public:
    constexpr NameId() = default;
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    constexpr explicit NameId(std::string_view name) : _hash(14695981039346656037u) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
    }

    bool operator==(const NameId&) const = default;

private:
    std::uint64_t _hash = 0;
};

}  // namespace Engine
