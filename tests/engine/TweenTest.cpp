/*
 * Drives tweens and sequences through simulated frames and checks when callbacks come and where
 * values end. Callbacks made by Note append letters to Calls, so one string shows order, count and
 * omissions at once. NewSequence makes Target the owner, while the tweens inside may move other
 * nodes, and several tests turn on that difference.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Node& Target = Root().AddChild("Target");
    std::string Calls;

    auto Note(char letter) {
        return [this, letter] { Calls += letter; };
    }
    Sequence NewSequence() { return Sequence::Create(Target); }
};

TEST_F(TweenTest, ATimelineIsTheSameAtEveryFrameRate) {
    for (const int fps : {30, 45, 144}) {
        SCOPED_TRACE(fps);
        Target.LocalPosition = {};
        Calls.clear();
        const Sequence timeline = NewSequence();
        for (int i = 0; i < 100; ++i) timeline.Wait(0.07f).Call(Note('.'));
        timeline.Then(Tween::LocalPositionX(Target, 4, 0.5f))
            .With(Tween::LocalPositionY(Target, 8, 0.75f))
            .Then(Tween::LocalPositionX(Target, 8, 1).Eased(Ease::Linear))
            .OnComplete(Note('!'));

        Run(7, fps);
        EXPECT_EQ(Calls, std::string(100, '.'));
        Run(1, fps);
        // The waits end at 7 s and the longer of the paired tweens at 7.75, so at 8 s the last one
        // is a quarter through: 4 + 0.25 * 4 = 5.
        EXPECT_NEAR(Target.LocalPosition.x, 5, 1e-3f);
        EXPECT_EQ(Target.LocalPosition.y, 8);
        Run(1, fps);
        EXPECT_EQ(Calls.back(), '!');
        EXPECT_FALSE(timeline.IsAlive());
    }
}

TEST_F(TweenTest, OneLongFrameRunsEveryCycleInOrder) {
    NewSequence()
        .Call(Note('a'))
        .Wait(1)
        .At(0.5f, Tween::Delay(Target, 0, Note('b')))
        .Call(Note('c'))
        .Cycles(3)
        .OnComplete(Note('!'));
    EXPECT_EQ(Calls, "");
    Step(10);
    EXPECT_EQ(Calls, "abcabcabc!");

    // A cycle of no length could go round forever inside one frame; a step runs it once.
    NewSequence().Call(Note('z')).Cycles(Endless);
    Step();
    EXPECT_EQ(Calls, "abcabcabc!z");
}

TEST_F(TweenTest, CyclesRestartFromTheFirstStartValueOrComeBack) {
    NewSequence().Then(Tween::LocalPositionX(Target, 10, 1).Eased(Ease::Linear)).Wait(1).Cycles(Endless);
    const Tween yoyo =
        Tween::LocalPositionY(Target, 10, 1).From(2.f).Eased(Ease::Linear).Cycles(Endless, CycleMode::Yoyo);
    Step(1.25f);
    EXPECT_FLOAT_EQ(Target.LocalPosition.y, 8);

    yoyo.SetPaused(true);
    Step(1);
    // The second cycle began at 2 s and starts from 0 again, not from the 10 that the first one
    // reached, so 0.25 s later x is 2.5.
    EXPECT_FLOAT_EQ(Target.LocalPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(Target.LocalPosition.y, 8);

    yoyo.SetPaused(false);
    yoyo.SetSpeed(2);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Target.LocalPosition.y, 4);
}

TEST_F(TweenTest, StopAllFromASequencesOwnCallbackEndsItButNotWhatStartsAfter) {
    const Tween other = Tween::Delay(Target, 1, Note('x'));
    NewSequence()
        .Call([&] {
            Tween::StopAll();
            // Crowds the pool while the stopped sequence is still inside its own callback, so
            // whatever that callback goes on to use must survive the new arrivals.
            for (int i = 0; i < 1000; ++i) Tween::Delay(Target, 5, [] {});
            Tween::Delay(Target, 0, Note('b'));
            Calls += 'a';
        })
        .Call(Note('y'))
        .OnComplete(Note('z'));

    Step();
    EXPECT_EQ(Calls, "a");
    EXPECT_FALSE(other.IsAlive());
    Run(2);
    EXPECT_EQ(Calls, "ab");
}

TEST_F(TweenTest, CompleteRunsTheRestOfTheCurrentCycleOnce) {
    Sequence loop;
    loop = NewSequence()
               .Call(Note('a'))
               .Wait(1)
               .Call([&] {
                   Calls += 'b';
                   // At the first b, Calls holds "ab"; at the second, "abcab". So Complete comes
                   // at 3 s, when the scaling, c and the end callback are still owed.
                   if (Calls.size() > 3) loop.Complete();
               })
               .Then(Tween::Scale(Target, 3, 1))
               .Call(Note('c'))
               .Cycles(Endless)
               .OnComplete(Note('!'));
    Run(3.1f);
    EXPECT_EQ(Calls, "abcabc!");
    EXPECT_EQ(Target.LocalScale, Vec3(3));
    EXPECT_FALSE(loop.IsAlive());
}

TEST_F(TweenTest, ATweenCanCompleteItselfFromItsOwnStep) {
    float shown = 0;
    Tween counter;
    counter = Tween::Custom(Target, 0, 8, 1, [&](float value) {
        shown = value;
        // The end value 8 passes this test too, so completion is asked for again from inside
        // itself, yet "!" may come just once.
        if (value > 4) counter.Complete();
    });
    counter.OnComplete(Note('!'));
    Step(0.5f);
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(Calls, "!");
}

TEST_F(TweenTest, CompletingATargetKeepsToTheTimelineWhereverItsTweensLieInThePool) {
    // Spent tweens leave free slots, so the sequence's parts may lie in the pool in another order
    // than on the timeline. Scales completed out of order would leave 5 instead of 2.
    for (int i = 0; i < 8; ++i) Tween::Delay(Target, 0, [] {});
    Step();

    Node& other = Root().AddChild("Other");
    NewSequence().Then(Tween::Scale(other, 5, 1)).Call(Note('a')).Then(Tween::Scale(other, 2, 1)).Call(Note('b'));
    Tween::CompleteAll(other);
    EXPECT_EQ(other.LocalScale, Vec3(2));
    Tween::CompleteAll(Target);
    EXPECT_EQ(Calls, "ab");
}

TEST_F(TweenTest, TweensEndWithTheirOwnerButNotWhenItIsHidden) {
    Node& doomed = Root().AddChild("Doomed");
    const Tween stale = Tween::Delay(doomed, 0.5f, Note('x'));
    Tween::Scale(doomed, 2, 0.5f).OnComplete(Note('y'));
    NewSequence().Then(Tween::Position(doomed, {1, 1, 1}, 0.5f)).Call(Note('a'));
    Target.SetActive(false);
    Step();
    GetWorld().Destroy(doomed);
    Run(1);
    EXPECT_EQ(Calls, "a");

    for (int i = 0; i < 8; ++i) Tween::Delay(Target, 0.1f, Note('b'));
    // The handle's tween is long gone and one of the new delays may have taken its place, yet all
    // eight must still fire.
    stale.Stop();
    Run(1);
    EXPECT_EQ(Calls, "abbbbbbbb");
}

TEST_F(TweenTest, StoppingATargetReachesIntoSequencesAndLeavesTheRest) {
    Node& other = Root().AddChild("Other");
    NewSequence().Then(Tween::Scale(other, 5, 1)).Call(Note('a'));
    Tween::StopAll(other);
    Run(1);
    EXPECT_EQ(other.LocalScale, Vec3(1));
    EXPECT_EQ(Calls, "a");
}

TEST_F(TweenTest, OverlappingPunchesEndOnTheRestValue) {
    Target.SetScale(2);
    Tween::PunchScale(Target, Vec3(0.5f), 1, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Target.LocalScale.x, 2 + 0.5f * 0.75f);

    // Each punch lasts 0.2 s and the next starts after 0.05, with the scale still off its rest, so
    // the rest value must not be taken from the scale of the moment.
    for (int i = 0; i < 20; ++i) {
        Tween::PunchScale(Target, Vec3(0.5f), 0.2f, 3);
        Run(0.05f);
    }
    Tween::ShakeScale(Target, Vec3(0.5f), 0.3f);
    Run(1);
    EXPECT_EQ(Target.LocalScale, Vec3(2));
}

TEST_F(TweenTest, RotationsTakeTheShortWayAndAnglesEveryTurn) {
    Node& wheel = Root().AddChild("Wheel");
    Target.LocalAngles.z = 350;
    // From 350 to 30 is 40 degrees forward, so half-way is 370, which reads as 10.
    Tween::LocalRotation(Target, {0, 0, 30}, 1).Eased(Ease::Linear);
    Tween::LocalAngles(wheel, {0, 0, 1080}, 1).Eased(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(Target.LocalAngles.z, 10, 1e-3f);
    EXPECT_FLOAT_EQ(wheel.LocalAngles.z, 540);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneThroughItsOwnMiddle) {
    const std::pair<Ease, float> middles[] = {
        {Ease::Linear, 0.5f},     {Ease::OutQuad, 0.75f},   {Ease::InSine, 0.2929f},
        {Ease::OutSine, 0.7071f}, {Ease::InOutSine, 0.5f},  {Ease::InCirc, 0.134f},
        {Ease::InBack, -0.0877f}, {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.7656f},
    };
    for (const auto& [ease, middle] : middles) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f);
        EXPECT_NEAR(Evaluate(ease, 0.5f), middle, 1e-4f);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f);
    }
}

}  // namespace
}  // namespace Engine
