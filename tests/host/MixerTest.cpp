/*
 * Plays sounds through the mixer into an OpenAL loopback device and compares the energy of the
 * rendered samples, so no sound hardware is needed. Each Listen moves playback on by the stretch
 * it renders.
 */
#include "host/al/Mixer.h"

#include <numeric>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/assets/AssetPack.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// A mixer on a device that renders into memory.
class MixerTest : public EngineTest {
protected:
    static constexpr int Rate = 22050;

    void Start(SoundOutput::Voice voice, std::string_view name, float gain = 1, float pitch = 1) {
        const SoundGroup& group = *GetAssets().FindSound(name);
        Output.Start(voice, group, group.Variations[0], gain, pitch);
    }

    /// The energy of the next stretch of sound.
    float Listen(float seconds) {
        // One float for each sample, as Format asks for mono floats at Rate.
        std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f);
    }

    bool FallsSilent() {
        // Lets the tails run out first; only the second after that is judged.
        Listen(1);
        return Listen(1) < 1e-6f;
    }

private:
    static constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, Rate, 0};
    ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);

protected:
    // Members are initialised in the order of their declaration, so _device has to stay above this
    // one.
    Mixer Output{GetAssets(), _device, Format};
};

TEST_F(MixerTest, GainsMultiplyAndPitchShortens) {
    Start(1, "claim", 0.5f);
    const float plain = Listen(5);
    ASSERT_GT(plain, 0.1f);

    // Energy goes with the square of the gain, so half the gain gives 0.25. A pitch of 1.25
    // shortens the sound to 1 / 1.25 = 0.8.
    Output.SetMasterGain(0.5f);
    Start(2, "claim", 0.5f);
    EXPECT_NEAR(Listen(5) / plain, 0.25f, 0.02f);
    Output.SetMasterGain(1);
    Start(3, "claim", 0.5f, 1.25f);
    EXPECT_NEAR(Listen(5) / plain, 0.8f, 0.08f);
}

TEST_F(MixerTest, ALoopOutlastsACrowdOfOtherSoundsUntilItIsStopped) {
    Start(1, "night_ambience");
    for (SoundOutput::Voice voice = 2; voice < 200; ++voice) Start(voice, "click");
    // Lasts for one whole pass of the ambience, so what is heard afterwards has looped.
    Listen(GetAssets().FindSound("night_ambience")->Variations[0].Seconds);
    Output.Stop(2);
    EXPECT_FALSE(FallsSilent());
    Output.Stop(1);
    EXPECT_TRUE(FallsSilent());
}

}  // namespace
}  // namespace Engine
