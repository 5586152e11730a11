/*
 * Serves a runtime from memory, with one object as each of its services. Sounds, vibrations,
 * reports, log lines and store changes become lines in the trace, while device values and gains
 * stay in plain fields. Time follows the engine's clock, not the machine's.
 */
#include "playtest/headless/HeadlessPlatform.h"

#include <fmt/format.h>

#include "engine/assets/AssetPack.h"
#include "engine/core/Time.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform() {
    Progress.OnChange.Subscribe(this, [this](std::string_view key, const Store::Value* value) {
        Recorded.Add("store", value ? fmt::format("{} = {}", key, Describe(*value)) : fmt::format("{} deleted", key));
    });
}

Platform HeadlessPlatform::Services(const AssetPack& assets) {
    // The private bases convert only inside the class, so the services have to be put together
    // here.
    return {assets, Progress, *this, *this, *this, *this, *this, *this};
}

std::string HeadlessPlatform::Describe(const Store::Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

void HeadlessPlatform::Start(Voice voice, const SoundGroup& group, const SoundClip& clip, float gain, float pitch) {
    if (!RecordsSounds) return;
    Voices[voice] = {group.Name, clip.Name, gain, pitch};
    Recorded.Add("sound", group.Name);
}

void HeadlessPlatform::SetGain(Voice voice, float gain) {
    // Looked up and not indexed, which would add an entry for a voice that was stopped or not
    // recorded.
    if (const auto found = Voices.find(voice); found != Voices.end()) found->second.Gain = gain;
}

void HeadlessPlatform::Play(std::span<const int> pattern) {
    // A lone pulse drops its leading 0: {0, 40} is written as "40", but {0, 40, 60, 40} whole.
    const bool isPulse = pattern.size() == 2 && pattern.front() == 0;
    Recorded.Add("vibrate", fmt::format("{}", fmt::join(pattern.subspan(isPulse ? 1 : 0), " ")));
}

void HeadlessPlatform::GameStarted(int level) {
    Recorded.Add("analytics", fmt::format("game started {}", level));
}

void HeadlessPlatform::GameFinished(float score) {
    Recorded.Add("analytics", fmt::format("game finished {}", score));
}

void HeadlessPlatform::CustomEvent(std::string_view name) {
    Recorded.Add("analytics", std::string(name));
}

DateTime HeadlessPlatform::Now() const {
    // Whole seconds only: 90.7 s after a launch at 12:00:00 it is 12:01:30.
    return {LaunchTime.Seconds + static_cast<std::int64_t>(Time::Unscaled())};
}

void HeadlessPlatform::Write(LogLevel level, std::string_view line) {
    Recorded.Add(level == LogLevel::Error ? "error" : "log", std::string(line));
}

}  // namespace Engine
