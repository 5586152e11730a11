/*
 * Decodes a whole clip from memory with stb_vorbis, in one call and into one block of 16-bit
 * samples.
 */
#include "host/al/Vorbis.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace Engine {

Waveform DecodeVorbis(std::string_view encoded) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(encoded.data());
    stb_vorbis* stream = stb_vorbis_open_memory(bytes, static_cast<int>(encoded.size()), nullptr, nullptr);
    if (!stream) return {};

    Waveform wave{static_cast<int>(stb_vorbis_get_info(stream).sample_rate)};
    wave.Samples.resize(stb_vorbis_stream_length_in_samples(stream));
    const int capacity = static_cast<int>(wave.Samples.size());
    // The announced length only sizes the block. If 1000 samples are announced and 900 decoded,
    // this cuts it to 900.
    wave.Samples.resize(stb_vorbis_get_samples_short_interleaved(stream, 1, wave.Samples.data(), capacity));
    stb_vorbis_close(stream);
    return wave;
}

}  // namespace Engine
