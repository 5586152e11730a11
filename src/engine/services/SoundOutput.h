#pragma once

#include <cstdint>

namespace Engine {

struct SoundClip;
struct SoundGroup;

/// The host's mixer, which plays clips on numbered voices.
class SoundOutput {
public:
    using Voice = std::uint32_t;

    virtual ~SoundOutput() = default;
    /// The caller picks a fresh number for each voice. Calls about a voice that has ended are ignored.
    virtual void Start(Voice voice, const SoundGroup& group, const SoundClip& clip, float gain, float pitch) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetMasterGain(float gain) = 0;
};

}  // namespace Engine
