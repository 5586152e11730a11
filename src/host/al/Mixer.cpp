/*
 * Plays voices on a fixed pool of OpenAL sources. Starting a voice takes an idle source, or else
 * one that is still playing, and gives it the clip's buffer, which is decoded on first use and
 * kept until the mixer is destroyed. Later calls look a source up by the voice it last started, so
 * a voice whose source has been taken over is ignored. Without a context there are no channels and
 * no clips to prepare, and the calls do nothing.
 */
#include "host/al/Mixer.h"

#include <algorithm>
#include <utility>

#include <AL/al.h>

#include "engine/assets/AssetPack.h"
#include "engine/services/Log.h"
#include "host/al/Vorbis.h"

namespace Engine {

namespace {

constexpr int ChannelCount = 48;

bool IsPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

Mixer::Mixer(const AssetPack& assets, ALCdevice* device, const ALCint* attributes) : _device(device) {
    if (_device) _context = alcCreateContext(_device, attributes);
    if (!_context) return;
    alcMakeContextCurrent(_context);

    _channels.resize(ChannelCount);
    for (Channel& channel : _channels) alGenSources(1, &channel.Source);
    // Only pointers are kept, here and as keys of the buffers, so the pack must outlive the mixer.
    for (const auto& [name, group] : assets.Sounds()) {
        for (const SoundClip& clip : group.Variations) _unprepared.push_back(&clip);
    }
}

Mixer::~Mixer() {
    if (_context) {
        // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
        for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
        for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

void Mixer::SetPaused(bool paused) {
    // The state is recorded even without a context, and a repeated request ends here.
    if (std::exchange(_paused, paused) == paused || !_context) return;
    // The extension is optional, so its functions are looked up at run time.
    if (!alcIsExtensionPresent(_device, "ALC_SOFT_pause_device")) return;
    void* function = alcGetProcAddress(_device, paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    reinterpret_cast<void (*)(ALCdevice*)>(function)(_device);
}

void Mixer::PrepareNextClip() {
    if (_unprepared.empty()) return;
    // A clip that has already been started is in the map, so this costs no second decoding.
    BufferOf(*_unprepared.back());
    _unprepared.pop_back();
}

void Mixer::Start(Voice voice, const SoundGroup& group, const SoundClip& clip, float gain, float pitch) {
    if (!_context || (!_heard && !group.Loops)) return;
    Channel& channel = TakeChannel();
    channel.Playing = voice;
    channel.Loops = group.Loops;
    // A taken channel may still be playing, and OpenAL does not let a playing source change its
    // buffer.
    alSourceStop(channel.Source);
    alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(channel.Source, AL_LOOPING, group.Loops);
    alSourcef(channel.Source, AL_GAIN, gain);
    alSourcef(channel.Source, AL_PITCH, pitch);
    alSourcePlay(channel.Source);
}

void Mixer::SetGain(Voice voice, float gain) {
    if (const Channel* channel = FindChannel(voice)) alSourcef(channel->Source, AL_GAIN, gain);
}

void Mixer::Stop(Voice voice) {
    if (const Channel* channel = FindChannel(voice)) alSourceStop(channel->Source);
}

void Mixer::SetMasterGain(float gain) {
    if (_context) alListenerf(AL_GAIN, gain);
}

unsigned Mixer::BufferOf(const SoundClip& clip) {
    // The entry is made before decoding, so a damaged clip is logged once and stays at 0, OpenAL's
    // name for no buffer.
    const auto [entry, isNew] = _buffers.try_emplace(&clip, 0);
    if (!isNew) return entry->second;

    const Waveform wave = DecodeVorbis(clip.Encoded);
    if (wave.Samples.empty()) {
        Log::Error("The sound '{}' is damaged", clip.Name);
    } else {
        alGenBuffers(1, &entry->second);
        const auto bytes = static_cast<ALsizei>(wave.Samples.size() * sizeof wave.Samples[0]);
        alBufferData(entry->second, AL_FORMAT_MONO16, wave.Samples.data(), bytes, wave.Rate);
    }
    return entry->second;
}

Mixer::Channel* Mixer::FindChannel(Voice voice) {
    const auto found = std::find_if(_channels.begin(), _channels.end(),
                                    [voice](const Channel& channel) { return channel.Playing == voice; });
    return found == _channels.end() ? nullptr : &*found;
}

Mixer::Channel& Mixer::TakeChannel() {
    for (Channel& channel : _channels) {
        if (!IsPlaying(channel.Source)) return channel;
    }
    // Of the sounds that end by themselves, the oldest is missed least.
    return *std::min_element(_channels.begin(), _channels.end(), [](const Channel& a, const Channel& b) {
        // False sorts before true, so a loop is taken only when every channel loops. Of (false,
        // 7), (false, 9) and (true, 3), voice 7 gives way.
        return std::pair(a.Loops, a.Playing) < std::pair(b.Loops, b.Playing);
    });
}

}  // namespace Engine
