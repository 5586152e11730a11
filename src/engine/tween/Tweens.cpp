/*
 * Keeps tweens in a pool of numbered slots and advances them once per pass. Step walks the roots
 * and brings each to its new time through Seek, which begins a waiting tween, shows its value and
 * handles the ends of cycles; a sequence does the same to its linked steps. Ending a tween makes
 * its handles stale at once, but its slot is released only by Step, so a callback may end the
 * tween that is running it. References to slots are held across callbacks that may create tweens,
 * so growing the pool must not move them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Rotation.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// Thirty frames of 1/60 s may add up to a hair under half a second; that still counts as having got there.
constexpr double Slack = 1e-4;
/// Enough for a crowded scene, so that the pool does not grow a little with each new peak.
constexpr Tweens::Index SlotsAtATime = 1024;

// Falls through from the highest component down. Width 0 writes nothing, which is how BeginPunch
// mutes a punch that was taken over.
void Write(float* field, int width, const Vec4& value) {
    switch (width) {
        case 4: field[3] = value.w; [[fallthrough]];
        case 3: field[2] = value.z; [[fallthrough]];
        case 2: field[1] = value.y; [[fallthrough]];
        case 1: field[0] = value.x;
    }
}

Vec4 Read(const float* field, int width) {
    Vec4 value;
    for (int i = 0; i < width; ++i) value[i] = field[i];
    return value;
}

bool IsPunch(Tweens::Kind type) {
    return type == Tweens::Kind::Punch || type == Tweens::Kind::Shake;
}

}  // namespace

Tween Tweens::Create(Kind type, Lifetime target, float duration) {
    if (_free.empty()) {
        const auto first = static_cast<Index>(_tracks.size());
        _tracks.resize(first + SlotsAtATime);
        _motions.resize(first + SlotsAtATime);
        // Pushed in descending order so that the lowest new index is handed out first.
        for (Index index = first + SlotsAtATime; index > first;) _free.push_back(--index);
    }
    Tween handle;
    handle._index = _free.back();
    _free.pop_back();
    // Negative durations become zero, and so does NaN, since the comparison fails for it.
    duration = duration > 0 ? duration : 0;
    // Replaces all that the slot's last user left in the motion; the track was already reset by
    // Release, apart from its generation.
    _motions[handle._index] = {.Target = target, .Duration = duration};
    Track& track = _tracks[handle._index];
    track.Type = type;
    track.State = Phase::Waiting;
    track.Length = duration;
    handle._generation = track.Generation;
    _roots.push_back(handle._index);
    return handle;
}

// A dead target makes the handle stale straight away, even before a pass has ended the tween.
Tweens::Index Tweens::Find(Tween handle) const {
    const bool alive = handle._index < _tracks.size() && _tracks[handle._index].Generation == handle._generation &&
                       _motions[handle._index].Target.IsAlive();
    return alive ? handle._index : None;
}

// Moves a root into a sequence. Its place among the roots becomes None instead of being erased,
// because a callback may do this while Step or CompleteAll is walking that list by position.
void Tweens::Insert(Index sequence, double start, Index step) {
    Track& parent = _tracks[sequence];
    Track& child = _tracks[step];
    if (child.InSequence) return;
    *std::find(_roots.rbegin(), _roots.rend(), step) = None;
    child.InSequence = true;
    child.Start = start;
    // An endless step counts as one cycle. A step of 0.2 with 3 cycles that starts at 0.5 needs a
    // length of 1.1.
    parent.Length = std::max(parent.Length, start + child.Length * std::max(child.Cycles, 1));

    // Steps are linked in order of start, and equal starts keep the order of joining. The usual
    // append begins the search at the last step instead of the first.
    const bool goesLast = parent.LastStep != None && _tracks[parent.LastStep].Start <= start;
    Index* link = goesLast ? &_tracks[parent.LastStep].Next : &parent.FirstStep;
    while (*link != None && _tracks[*link].Start <= start) link = &_tracks[*link].Next;
    child.Next = std::exchange(*link, step);
    if (child.Next == None) parent.LastStep = step;
    parent.Cursor = parent.FirstStep;
}

// A plain motion may take the shortcut in Step. Any change to the state, pause or speed has to be
// followed by this call, or by clearing the flag as End does.
void Tweens::UpdatePlainness(Index index) {
    const Track& track = _tracks[index];
    _motions[index].IsPlain =
        track.Type == Kind::Field && track.State == Phase::Running && !track.Paused && track.Speed == 1;
}

// The slot, whose callback may be the one running, is only released by the pass.
void Tweens::End(Index index) {
    Track& track = _tracks[index];
    // A second call must not raise the generation again or walk the steps twice.
    if (track.State == Phase::Ended) return;
    track.State = Phase::Ended;
    ++track.Generation;
    _motions[index].IsPlain = false;
    for (Index step = track.FirstStep; step != None; step = _tracks[step].Next) End(step);
}

void Tweens::Complete(Index index) {
    Track& track = _tracks[index];
    // Completing runs its callbacks, which may ask for the same again.
    if (std::exchange(track.IsCompleting, true)) return;
    // Makes the current cycle the last one, then seeks to its end. In the third cycle of a 0.2
    // tween, Cycle is 2, so Cycles becomes 3 and the time 0.6.
    track.Cycles = track.Cycle + 1;
    Seek(index, track.Length * track.Cycles);
    track.IsCompleting = false;
}

void Tweens::StopAll(const Object* target) {
    // Walks the slots rather than the roots, so steps inside sequences are reached as well.
    for (Index index = 0; index < _motions.size(); ++index) {
        if (!target || _motions[index].Target == target->GetLifetime()) End(index);
    }
}

void Tweens::CompleteAll(const Object& target) {
    // The tweens that their callbacks start are left to run.
    for (std::size_t i = 0, count = _roots.size(); i < count; ++i) {
        // Read afresh each time, as a callback may have moved a later root into a sequence.
        if (_roots[i] != None) CompleteWithin(_roots[i], target.GetLifetime());
    }
}

void Tweens::CompleteWithin(Index index, Lifetime target) {
    // A match completes the whole sequence, steps with other targets included; without one the
    // search goes on among its steps.
    if (_motions[index].Target == target) return Complete(index);
    for (Index step = _tracks[index].FirstStep; step != None; step = _tracks[step].Next) CompleteWithin(step, target);
}

void Tweens::Step(float seconds) {
    // Fixed before the loop, so a tween that a callback creates first steps in the next pass.
    const std::size_t count = _roots.size();
    bool hasGaps = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Index index = _roots[i];
        if (index == None) {
            hasGaps = true;
            continue;
        }

        Motion& motion = _motions[index];
        const double elapsed = motion.Elapsed + seconds;
        // Elapsed runs on across cycles, so this shortcut serves only the first cycle, where the
        // way is always from From to To. The end of a cycle and everything after it go through
        // Seek.
        if (motion.IsPlain && elapsed + Slack < motion.Duration && motion.Target.IsAlive()) [[likely]] {
            motion.Elapsed = elapsed;
            const float share = Evaluate(motion.Easing, static_cast<float>(elapsed) / motion.Duration);
            Write(motion.Field, motion.Width, Lerp(motion.From, motion.To, share));
            continue;
        }

        const Track& track = _tracks[index];
        if (!motion.Target.IsAlive()) End(index);
        if (!track.Paused) Seek(index, motion.Elapsed += seconds * track.Speed);
        // Checked even when paused, so that a tween stopped during a pause still gives its slot
        // back.
        if (track.State == Phase::Ended) {
            Release(index);
            _roots[i] = None;
            hasGaps = true;
        }
    }
    if (hasGaps) std::erase(_roots, None);
}

// Brings a tween to a time since its start, through every cycle's end on the way. Returns whether it is over.
bool Tweens::Seek(Index index, double time) {
    Track& track = _tracks[index];
    // A step may have another target than its sequence, so each checks its own.
    if (!_motions[index].Target.IsAlive()) End(index);
    if (track.State == Phase::Waiting) Begin(index);

    while (track.State == Phase::Running) {
        // One call may cross several cycles: with length 0.5 and time 1.2, two cycles are shown at
        // their end and the third at 0.2.
        const double cycleTime = std::max(time - track.Cycle * track.Length, 0.0);
        const bool cycleEnds = cycleTime + Slack >= track.Length;
        Show(index, cycleEnds ? track.Length : cycleTime);
        // Showing may run callbacks that stop or complete this very tween.
        if (!cycleEnds || track.State != Phase::Running) break;

        if (track.Cycles != Endless && track.Cycle + 1 >= track.Cycles) {
            Finish(index);
            break;
        }
        ++track.Cycle;
        RewindSteps(index);
        // An endless cycle of no length would never use up the time, so it plays once per call.
        if (track.Length <= Slack && track.Cycles == Endless) break;
    }
    return track.State != Phase::Running;
}

void Tweens::Begin(Index index) {
    Track& track = _tracks[index];
    Motion& motion = _motions[index];
    track.State = Phase::Running;
    UpdatePlainness(index);
    if (IsPunch(track.Type)) return BeginPunch(index);
    // Set on the first beginning, so a step that is rewound keeps the start value it first read.
    if (std::exchange(track.HasFrom, true)) return;

    if (track.Type == Kind::Field) {
        motion.From = Read(motion.Field, motion.Width);
    } else if (track.Type == Kind::WorldPosition) {
        const Vec3 position = track.Subject->Position();
        motion.From = Read(&position[track.FirstAxis], motion.Width);
    } else if (track.Type == Kind::LocalRotation) {
        motion.From = {track.Subject->LocalAngles, 0};
    }
}

void Tweens::BeginPunch(Index index) {
    // Drops entries that no longer swing, including slots since reused for something else and this
    // punch's own entry from an earlier cycle.
    std::erase_if(_punches, [&](Index other) {
        return other == index || !IsPunch(_tracks[other].Type) || _tracks[other].State != Phase::Running ||
               _motions[other].Width == 0;
    });

    Motion& motion = _motions[index];
    // Restored because an earlier takeover may have set it to 0 before this step was rewound.
    motion.Width = 3;
    motion.From = Read(motion.Field, motion.Width);
    for (const Index other : _punches) {
        Motion& earlier = _motions[other];
        if (earlier.Field != motion.Field || earlier.Target != motion.Target) continue;
        // The field is in mid-swing, say at 1.3 about a rest of 1; reading it would make this
        // punch end on 1.3. The earlier punch runs on without writing, so its callback still
        // comes.
        motion.From = earlier.From;
        earlier.Width = 0;
    }
    _punches.push_back(index);
}

void Tweens::Show(Index index, double time) {
    Track& track = _tracks[index];
    if (track.Type == Kind::Delay) return;
    if (track.Type == Kind::Sequence) return ShowSteps(index, time);
    if (IsPunch(track.Type)) return ShowPunch(index, static_cast<float>(time));

    const Motion& motion = _motions[index];
    const bool returning = track.Mode == CycleMode::Yoyo && track.Cycle % 2 == 1;
    const Vec4 from = returning ? motion.To : motion.From;
    const Vec4 to = returning ? motion.From : motion.To;
    // The end value is written exactly, without rounding from the blend, and a length of zero
    // never reaches the division.
    const bool atEnd = time >= track.Length;
    const float share = atEnd ? 1 : Evaluate(motion.Easing, static_cast<float>(time / track.Length));
    const Vec4 value = atEnd ? to : Lerp(from, to, share);

    if (track.Type == Kind::Field) {
        Write(motion.Field, motion.Width, value);
    } else if (track.Type == Kind::Custom) {
        track.Apply(value.x);
    } else if (track.Type == Kind::WorldPosition) {
        // Starts from the current position and replaces only the tweened axes, so tweens of X and
        // Y can run side by side.
        Vec3 position = track.Subject->Position();
        for (int i = 0; i < motion.Width; ++i) position[track.FirstAxis + i] = value[i];
        track.Subject->SetPosition(position);
    } else {
        // The end takes the angles as given, since converting a rotation back may yield other
        // angles for the same pose.
        track.Subject->LocalAngles = atEnd ? Vec3(to) : ToEuler(glm::slerp(FromEuler(from), FromEuler(to), share));
    }
}

void Tweens::ShowSteps(Index index, double time) {
    Track& sequence = _tracks[index];
    for (Index step = sequence.Cursor; step != None && sequence.State == Phase::Running; step = _tracks[step].Next) {
        const double start = _tracks[step].Start;
        if (start > time + Slack) break;
        // The cursor passes only steps that are over with none still running before them. A
        // finished step behind a longer one is visited again, but Seek returns at once.
        if (Seek(step, time - start) && step == sequence.Cursor) sequence.Cursor = _tracks[step].Next;
    }
}

void Tweens::ShowPunch(Index index, float time) {
    const Motion& motion = _motions[index];
    const Track& track = _tracks[index];
    const float turn = 2 * Pi * track.Frequency * time;
    const Vec4 swing = track.Type == Kind::Punch
                           ? Vec4(std::sin(turn))
                           : Vec4(std::sin(turn), -std::sin(turn * 0.77f), std::sin(turn * 1.31f), 0);
    // Falls evenly to 0, so the last write is the rest value. With strength 0.2, duration 1 and
    // frequency 10, time 0.025 is a quarter turn: 0.2 * 1 * 0.975 is added.
    const float falloff = time < motion.Duration ? 1 - time / motion.Duration : 0;
    Write(motion.Field, motion.Width, motion.From + motion.To * swing * falloff);
}

void Tweens::RewindSteps(Index index) {
    Track& sequence = _tracks[index];
    sequence.Cursor = sequence.FirstStep;
    for (Index step = sequence.FirstStep; step != None; step = _tracks[step].Next) {
        Track& track = _tracks[step];
        // An ended step was stopped or lost its target, and its handles are stale, so it stays out
        // of later cycles.
        if (track.State == Phase::Ended) continue;
        track.State = Phase::Waiting;
        track.Cycle = 0;
        RewindSteps(step);
    }
}

void Tweens::Finish(Index index) {
    Track& track = _tracks[index];
    if (track.InSequence) {
        // Done rather than Ended, so the sequence's next cycle can rewind it and its handle stays
        // valid until then.
        track.State = Phase::Done;
    } else {
        End(index);
    }
    // Runs after the state has changed, so the callback can start a successor. The target is
    // checked again because showing the last value may have destroyed it.
    if (track.OnComplete && _motions[index].Target.IsAlive()) track.OnComplete();
}

void Tweens::Release(Index index) {
    Track& track = _tracks[index];
    // The next link is read before the step is released, since releasing resets it.
    for (Index step = track.FirstStep; step != None;) Release(std::exchange(step, _tracks[step].Next));
    // The generation is carried over so that old handles do not match the slot's next user.
    track = {.Generation = track.Generation};
    _free.push_back(index);
}

}  // namespace Engine
