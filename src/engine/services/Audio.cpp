/*
 * Turns requests by name into voices on the output and tracks them until they end. A delayed sound
 * sits in `_waiting` with a negative age until `Step` brings it to zero; `Start` then gives it a
 * voice and moves it to `_playing`. `Step` has to be called with the elapsed time, since delays,
 * fades and the end of a take are all worked out from it.
 */
#include "engine/services/Audio.h"

#include <algorithm>

#include "engine/assets/AssetPack.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

/// A take at pitch zero would hold its voice for ever.
constexpr float LowestPitch = 0.05f;

}  // namespace

void Audio::Play(std::string_view name, const PlayOptions& options) {
    const SoundGroup* group = Find(name);
    if (!group) return;

    const int takes = static_cast<int>(group->Variations.size());
    const int take = options.Variation ? *options.Variation : _random.Range(0, takes);
    // Also catches a group without takes, where every number is out of range.
    if (take < 0 || take >= takes) return Log::Error("The sound '{}' has no variation {}", name, take);

    const Playing sound{.Group = group,
                        .Clip = &group->Variations[take],
                        .Gain = options.Volume,
                        .Pitch = std::max(options.Pitch.value_or(1), LowestPitch),
                        .Age = -std::max(options.Delay, 0.f)};
    // A delay of 0.5 gives an age of -0.5 and waits. No delay gives -0.0, which is not below zero,
    // so the sound starts now.
    if (sound.Age < 0) {
        _waiting.push_back(sound);
    } else {
        Start(sound);
    }
}

void Audio::Stop(std::string_view name) {
    const SoundGroup* group = Find(name);
    // For an unknown name the group is null, which matches no sound.
    StopIf([group](const Playing& sound) { return sound.Group == group; });
}

void Audio::FadeOut(std::string_view name, float seconds) {
    if (seconds <= 0) return Stop(name);
    const SoundGroup* group = Find(name);
    // Waiting sounds have nothing to fade, and a silent one would get a rate of 0, which `Step`
    // takes for no fade at all.
    StopIf([group](const Playing& sound) { return sound.Group == group && (sound.Age < 0 || sound.Gain <= 0); });
    for (Playing& sound : _playing) {
        // A gain of 0.8 over 2 seconds falls by 0.4 per second.
        if (sound.Group == group) sound.FadePerSecond = sound.Gain / seconds;
    }
}

void Audio::StopLoops() {
    StopIf([](const Playing& sound) { return sound.Group->Loops; });
}

void Audio::SetMasterVolume(float volume) {
    _output.SetMasterGain(Clamp01(volume));
}

void Audio::Step(float seconds) {
    for (Playing& sound : _playing) {
        sound.Age += seconds;
        if (sound.FadePerSecond == 0) continue;
        sound.Gain = std::max(sound.Gain - sound.FadePerSecond * seconds, 0.f);
        _output.SetGain(sound.Voice, sound.Gain);
        if (sound.Gain == 0) _output.Stop(sound.Voice);
    }
    std::erase_if(_playing, [](const Playing& sound) {
        const bool fadedOut = sound.FadePerSecond > 0 && sound.Gain == 0;
        // Pitch shortens a take: at pitch 2, a clip of 3 seconds is over at age 1.5.
        return fadedOut || (!sound.Group->Loops && sound.Age * sound.Pitch >= sound.Clip->Seconds);
    });

    for (Playing& sound : _waiting) {
        sound.Age += seconds;
        // `Start` works on a copy, so the entry here keeps its age of zero or more and is erased
        // below.
        if (sound.Age >= 0) Start(sound);
    }
    std::erase_if(_waiting, [](const Playing& sound) { return sound.Age >= 0; });
}

const SoundGroup* Audio::Find(std::string_view name) const {
    const SoundGroup* group = _assets.FindSound(name);
    if (!group) Log::Error("There is no sound named '{}'", name);
    return group;
}

void Audio::Start(Playing sound) {
    const auto inGroup = [&sound](const Playing& other) { return other.Group == sound.Group; };
    // Sounds are appended as they start, so the first match is the oldest.
    const auto oldest = std::find_if(_playing.begin(), _playing.end(), inGroup);
    if (oldest != _playing.end() && std::count_if(oldest, _playing.end(), inGroup) >= sound.Group->MaxVoices) {
        _output.Stop(oldest->Voice);
        _playing.erase(oldest);
    }

    sound.Voice = ++_lastVoice;
    sound.Age = 0;
    _playing.push_back(sound);
    _output.Start(sound.Voice, *sound.Group, *sound.Clip, sound.Gain, sound.Pitch);
}

template <class Predicate>
void Audio::StopIf(Predicate matches) {
    for (const Playing& sound : _playing) {
        if (matches(sound)) _output.Stop(sound.Voice);
    }
    std::erase_if(_playing, matches);
    std::erase_if(_waiting, matches);
}

}  // namespace Engine
