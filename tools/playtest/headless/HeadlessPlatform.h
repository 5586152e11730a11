#pragma once

#include <map>
#include <string>

#include "engine/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "engine/services/SoundOutput.h"
#include "engine/services/Store.h"
#include "engine/services/Vibration.h"
#include "playtest/headless/Trace.h"

namespace Engine {

/// Every service in memory, writing what it is asked to do into a trace. It may serve one runtime after another.
class HeadlessPlatform : public Object,
                         public Device,
                         private SoundOutput,
                         private Vibration,
                         private Analytics,
                         private Clock,
                         private LogSink {
public:
    struct Sounding {
        std::string Group;
        std::string Clip;
        float Gain = 1;
        float Pitch = 1;
    };

    Trace Recorded;
    Store Progress;
    /// The wall clock at launch, from where it runs with the steps.
    DateTime LaunchTime = *DateTime::Parse("2026-01-15 12:00:00");
    float Battery = 1;
    int Memory = 8192;
    bool IsScreenKeptAwake = false;
    /// The voices that were started and not stopped, oldest first; one that merely ran out stays.
    std::map<std::uint32_t, Sounding> Voices;
    float MasterGain = 1;
    /// Without it sounds leave no mark in the trace or in `Voices`, and so cost no memory.
    bool RecordsSounds = true;

    HeadlessPlatform();

    Platform Services(const AssetPack& assets);
    /// A stored value as the trace shows it.
    static std::string Describe(const Store::Value& value);

private:
    float BatteryLevel() const override { return Battery; }
    int MemoryMegabytes() const override { return Memory; }
    void KeepScreenAwake() override { IsScreenKeptAwake = true; }

    void Start(Voice voice, const SoundGroup& group, const SoundClip& clip, float gain, float pitch) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override { Voices.erase(voice); }
    void SetMasterGain(float gain) override { MasterGain = gain; }

    void Play(std::span<const int> pattern) override;

    void GameStarted(int level) override;
    void GameFinished(float score) override;
    void CustomEvent(std::string_view name) override;

    DateTime Now() const override;
    void Write(LogLevel level, std::string_view line) override;
};

}  // namespace Engine
