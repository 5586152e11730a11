#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/Singleton.h"

namespace Telvaro {

/// Plays sound groups by name, while the player wants sound and the scene holds one of these.
class AudioManager : public Singleton<AudioManager> {
public:
    std::string m_ButtonSfx;

    static bool AudioEnabled() { return Instance && _audioEnabled; }
    static void ModifySetting(bool value);

    /// An empty name plays nothing.
    static void Play(std::string_view sfx, float volume = 1, std::optional<float> pitch = {});
    static void PlayVariation(std::string_view sfx, int variationIndex, float volume);
    static void PlayDelayed(std::string_view sfx, double delay);
    static void Stop(std::string_view sfx);
    static void FadeOut(std::string_view sfx, float fadeOutTime);
    static void DefaultClick();
    static void DefaultNegativeClick() { DefaultClick(); }

private:
    friend void ResetStatics();

    void OnFirstFrame() override;

    static inline bool _audioEnabled = true;
};

}  // namespace Telvaro
