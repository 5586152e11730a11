/*
 * Passes sound requests on to the engine's audio service if CanPlay allows them. ModifySetting
 * keeps the static flag, the master volume and the stored value in step, and OnFirstFrame runs the
 * stored value through it to set up all three.
 */
#include "game/shell/AudioManager.h"

#include "engine/services/Audio.h"
#include "engine/services/Store.h"
#include "game/foundation/SaveKeys.h"

namespace Telvaro {

namespace {

using Engine::GetAudio;

bool CanPlay(std::string_view sfx) {
    return AudioManager::AudioEnabled() && !sfx.empty();
}

}  // namespace

void AudioManager::ModifySetting(bool value) {
    _audioEnabled = value;
    // The volume also silences sounds that are already playing, which the flag cannot reach
    // because it is checked just when a call comes in.
    GetAudio().SetMasterVolume(value ? 1 : 0);
    Engine::GetStore().SetInt(SaveKeys::AudioSettings, value ? 1 : 0);
}

void AudioManager::Play(std::string_view sfx, float volume, std::optional<float> pitch) {
    if (CanPlay(sfx)) GetAudio().Play(sfx, {.Volume = volume, .Pitch = pitch});
}

void AudioManager::PlayVariation(std::string_view sfx, int variationIndex, float volume) {
    // Pitch is fixed at 1 here, whereas Play leaves it unset unless the caller gives one.
    if (CanPlay(sfx)) GetAudio().Play(sfx, {.Volume = volume, .Pitch = 1.f, .Variation = variationIndex});
}

void AudioManager::PlayDelayed(std::string_view sfx, double delay) {
    if (CanPlay(sfx)) GetAudio().Play(sfx, {.Pitch = 1.f, .Delay = static_cast<float>(delay)});
}

void AudioManager::Stop(std::string_view sfx) {
    if (CanPlay(sfx)) GetAudio().Stop(sfx);
}

void AudioManager::FadeOut(std::string_view sfx, float fadeOutTime) {
    if (CanPlay(sfx)) GetAudio().FadeOut(sfx, fadeOutTime);
}

void AudioManager::DefaultClick() {
    // The name is read from the instance, so this check has to come before the one in CanPlay.
    if (Instance) Play(Instance->m_ButtonSfx);
}

void AudioManager::OnFirstFrame() {
    // With nothing stored, the default of 1 turns sound on and is then written to the store.
    ModifySetting(Engine::GetStore().GetInt(SaveKeys::AudioSettings, 1) > 0);
}

}  // namespace Telvaro
