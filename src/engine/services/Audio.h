#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/services/SoundOutput.h"

namespace Engine {

class AssetPack;

struct PlayOptions {
    /// A share of the group's own level.
    float Volume = 1;
    std::optional<float> Pitch;
    float Delay = 0;
    /// Without one, the takes vary.
    std::optional<int> Variation;
};

/// Plays sound groups by name and keeps each within its cap of voices. An unknown name is logged as an error.
class Audio {
public:
    Audio(const AssetPack& assets, SoundOutput& output) : _assets(assets), _output(output) {}

    void Play(std::string_view name, const PlayOptions& options = {});
    void Stop(std::string_view name);
    void FadeOut(std::string_view name, float seconds);
    /// A scene's loops end with it.
    void StopLoops();
    void SetMasterVolume(float volume);

    void Step(float seconds);

private:
    struct Playing {
        SoundOutput::Voice Voice = 0;
        const SoundGroup* Group = nullptr;
        const SoundClip* Clip = nullptr;
        float Gain = 1;
        float Pitch = 1;
        /// Seconds since its start; negative while it waits for it.
        float Age = 0;
        float FadePerSecond = 0;
    };

    const SoundGroup* Find(std::string_view name) const;
    /// A group at its cap gives up its oldest voice.
    void Start(Playing sound);
    template <class Predicate>
    void StopIf(Predicate matches);

    const AssetPack& _assets;
    SoundOutput& _output;
    std::vector<Playing> _playing;
    std::vector<Playing> _waiting;
    RandomStream _random;
    SoundOutput::Voice _lastVoice = 0;
};

Audio& GetAudio();

}  // namespace Engine
