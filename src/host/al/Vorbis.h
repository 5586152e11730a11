#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Mono samples.
struct Waveform {
    int Rate = 0;
    std::vector<std::int16_t> Samples;
};

/// No samples if the bytes are not Ogg Vorbis.
Waveform DecodeVorbis(std::string_view encoded);

}  // namespace Engine
