/*
 * Plays sounds through the engine's audio service and looks at what reaches the test host's
 * `Voices`, or at the trace of sounds. Time passes only through Step and Run, so delays, fades and
 * the ends of takes fall at known moments.
 */
#include "engine/services/Audio.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetPack.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using AudioTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(AudioTest, AGroupAtItsCapGivesUpItsOldestVoiceAndNoOtherGroups) {
    const int cap = GetAssets().FindSound("hit_blade")->MaxVoices;
    GetAudio().Play("click");
    // The pitch serves as a label. Takes 1 to cap + 2 are played, so the two oldest give way and
    // the oldest one left has pitch 3.
    for (int i = 1; i <= cap + 2; ++i) GetAudio().Play("hit_blade", {.Pitch = static_cast<float>(i)});

    ASSERT_EQ(std::ssize(Host.Voices), cap + 1);
    EXPECT_EQ(Host.Voices.begin()->second.Group, "click");
    EXPECT_EQ(std::next(Host.Voices.begin())->second.Pitch, 3);
}

TEST_F(AudioTest, ATakeHoldsItsVoiceForAsLongAsItsPitchMakesItLast) {
    const SoundGroup& group = *GetAssets().FindSound("hit_blade");
    GetAudio().Play(group.Name, {.Pitch = 1, .Variation = 0});
    GetAudio().Play(group.Name, {.Pitch = 0.5f, .Variation = 0});
    // At pitch 0.5 the take lasts twice its length, so 1.5 lengths falls after the end of the
    // normal take and before the end of the slow one.
    Step(group.Variations[0].Seconds * 1.5f);

    GetAudio().Stop(group.Name);
    ASSERT_EQ(Host.Voices.size(), 1u) << "only the slow take was still there to stop";
    EXPECT_EQ(Host.Voices.begin()->second.Pitch, 1);
}

TEST_F(AudioTest, ADelayedSoundWaitsAndCanBeCalledOff) {
    GetAudio().Play("click", {.Delay = 0.5f});
    GetAudio().Play("claim", {.Delay = 0.5f});
    Run(0.45f);
    EXPECT_THAT(Traced("sound"), ElementsAre());
    GetAudio().Stop("claim");
    Run(1);
    EXPECT_THAT(Traced("sound"), ElementsAre("click"));
}

TEST_F(AudioTest, ALoopLastsUntilItHasFadedOut) {
    GetAudio().Play("day_ambience", {.Volume = 0.5f});
    Run(120, 5);
    GetAudio().FadeOut("day_ambience", 2);
    Run(1);
    ASSERT_EQ(Host.Voices.size(), 1u);
    // One second into a fade of two, the 0.5 it was played at has halved.
    EXPECT_NEAR(Host.Voices.begin()->second.Gain, 0.25f, 1e-3);
    Run(1.1f);
    EXPECT_TRUE(Host.Voices.empty());
}

TEST_F(AudioTest, UnknownNamesAndTakesAreErrors) {
    GetAudio().Play("kazoo");
    GetAudio().Play("click", {.Variation = 99});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kazoo"), HasSubstr("99")));
    EXPECT_TRUE(Host.Voices.empty());
}

}  // namespace
}  // namespace Engine
