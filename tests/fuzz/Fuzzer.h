#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

/// What each fuzzer does with one input. It must neither crash nor leak, whatever that is.
void Fuzz(std::string_view input);

inline void Require(bool condition) {
    if (!condition) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
