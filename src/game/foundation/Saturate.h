#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Telvaro {

/// The nearest `int`, for sums and products of stored numbers, which must never wrap.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

}  // namespace Telvaro
