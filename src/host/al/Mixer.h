#pragma once

#include <unordered_map>
#include <vector>

#include <AL/alc.h>

#include "engine/services/SoundOutput.h"

namespace Engine {

class AssetPack;

/// Plays the pack's clips through OpenAL.
class Mixer : public SoundOutput {
public:
    /// Takes over an open device. Without one, it is silent.
    Mixer(const AssetPack& assets, ALCdevice* device, const ALCint* attributes = nullptr);
    Mixer(const Mixer&) = delete;
    ~Mixer() override;

    bool IsOpen() const { return _context != nullptr; }
    /// Holds every voice where it is.
    void SetPaused(bool paused);
    /// While the system holds the sound back only loops start: the rest would all burst out at once afterwards.
    void SetHeard(bool heard) { _heard = heard; }
    /// Decodes one more clip ahead of its first use. Called once a frame, it spreads that work over the splash.
    void PrepareNextClip();

    void Start(Voice voice, const SoundGroup& group, const SoundClip& clip, float gain, float pitch) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;
    void SetMasterGain(float gain) override;

private:
    struct Channel {
        unsigned Source = 0;
        Voice Playing = 0;
        bool Loops = false;
    };

    unsigned BufferOf(const SoundClip& clip);
    Channel* FindChannel(Voice voice);
    Channel& TakeChannel();

    ALCdevice* _device;
    ALCcontext* _context = nullptr;
    std::vector<Channel> _channels;
    std::unordered_map<const SoundClip*, unsigned> _buffers;
    std::vector<const SoundClip*> _unprepared;
    bool _paused = false;
    bool _heard = true;
};

}  // namespace Engine
