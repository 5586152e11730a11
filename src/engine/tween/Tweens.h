#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// The pool behind the `Tween` and `Sequence` handles, and the pass that steps them. Only the engine includes this.
class Tweens {
public:
    using Index = std::uint32_t;
    static constexpr Index None = ~Index{0};

    enum class Kind : std::uint8_t { Field, WorldPosition, LocalRotation, Custom, Delay, Punch, Shake, Sequence };
    /// `Done` is a step that has played in this cycle of its sequence; `Ended` is for good.
    enum class Phase : std::uint8_t { Waiting, Running, Done, Ended };

    /// All that stepping a plain tween of a field reads, in one cache line.
    struct alignas(64) Motion {
        Vec4 From;
        Vec4 To;
        float* Field = nullptr;
        Lifetime Target;
        double Elapsed = 0;
        float Duration = 0;
        Ease Easing = Ease::OutQuad;
        /// How many floats it writes.
        std::uint8_t Width = 0;
        /// Running, at normal speed, on a field: until its first cycle ends, the rest need not be looked at.
        bool IsPlain = false;
    };

    /// The rest of a tween. Tracks never move, because their callbacks may start more tweens.
    struct Track {
        std::uint32_t Generation = 1;
        Kind Type = Kind::Delay;
        Phase State = Phase::Ended;
        CycleMode Mode = CycleMode::Restart;
        bool HasFrom = false;
        bool Paused = false;
        bool InSequence = false;
        bool IsCompleting = false;
        int Cycles = 1;
        int Cycle = 0;
        float Speed = 1;
        float Frequency = 0;
        /// Of one cycle.
        double Length = 0;
        /// For the kinds that go through the node; a world position's first axis.
        Node* Subject = nullptr;
        int FirstAxis = 0;

        /// As a step: when it starts, and the step that starts next.
        double Start = 0;
        Index Next = None;
        /// As a sequence: its steps by starting time, the first that is not done, and where `With` places one.
        Index FirstStep = None;
        Index LastStep = None;
        Index Cursor = None;
        double GroupStart = 0;

        Callback<float> Apply;
        Callback<> OnComplete;
    };

    bool WarnsOnInactiveTarget = false;

    Tween Create(Kind type, Lifetime target, float duration);
    /// `None` for a stale handle.
    Index Find(Tween handle) const;
    Motion& MotionAt(Index index) { return _motions[index]; }
    Track& TrackAt(Index index) { return _tracks[index]; }

    void Insert(Index sequence, double start, Index step);
    void UpdatePlainness(Index index);
    void End(Index index);
    void Complete(Index index);
    /// Without a target, all of them.
    void StopAll(const Object* target);
    void CompleteAll(const Object& target);

    void Step(float seconds);

private:
    void CompleteWithin(Index index, Lifetime target);
    bool Seek(Index index, double time);
    void Begin(Index index);
    void BeginPunch(Index index);
    void Show(Index index, double time);
    void ShowSteps(Index index, double time);
    void ShowPunch(Index index, float time);
    void RewindSteps(Index index);
    void Finish(Index index);
    void Release(Index index);

    std::vector<Motion> _motions;
    std::deque<Track> _tracks;
    std::vector<Index> _free;
    /// The tweens that no sequence runs, oldest first.
    std::vector<Index> _roots;
    std::vector<Index> _punches;
};

Tweens& GetTweens();

}  // namespace Engine
