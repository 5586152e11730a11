/*
 * Plays by random touches until a time is up. Each act lists the touchable spots afresh, then
 * taps, drags or presses at points that PickPoint draws mostly from that list, and a random pause
 * follows. Points, pauses and choices share one random stream, so the order of the draws is part
 * of what a seed gives.
 */
#include "playtest/bots/Monkey.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "playtest/session/Session.h"
#include "playtest/session/Sight.h"

namespace Telvaro {

using namespace Engine;

// Its numbers come from a stream of its own, and differ from one spell of play to the next.
Monkey::Monkey(Session& session)
    : _session(session), _random(~session.Options.Seed + static_cast<std::uint64_t>(Time::Unscaled() * 1000)) {}

void Monkey::Play(float seconds) {
    for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) {
        Act();
        _session.Pass(Chance(0.5f) ? 0 : _random.Range(0.f, 0.8f));
    }
}

void Monkey::Act() {
    // Once for each act, since looking costs far more than a frame.
    _targets.clear();
    for (const Sight::Spot& target : Sight::Targets()) _targets.push_back(target.Position);

    // Taps take 30% of the acts, drags 45% and fumbles 25%: a roll of 0.5 drags.
    const float roll = _random.Value();
    const Vec2 point = PickPoint();
    if (roll < 0.3f) {
        _session.Tap(point);
        if (Chance(0.3f)) _session.Tap(point);
    } else if (roll < 0.75f) {
        _session.Drag(point, PickPoint());
    } else {
        _session.Press(point);
        Fumble();
    }
}

void Monkey::Fumble() {
    constexpr std::int64_t SecondFinger = 1;
    // The upper end of an integer range is left out, as PickPoint's index needs, so there are 0 to
    // 3 moves.
    for (int moves = _random.Range(0, 4); moves > 0; --moves) {
        if (Chance(0.3f)) {
            const Vec2 point = PickPoint();
            _session.GetRuntime().QueueTouch({Touch::Phase::Began, point, SecondFinger});
            // A frame between the two, so that the second finger is down before it lifts.
            _session.Step();
            _session.GetRuntime().QueueTouch({Touch::Phase::Ended, point, SecondFinger});
        }
        _session.Move(PickPoint());
        _session.Pass(_random.Range(0.f, 0.5f));
    }
    if (Chance(0.2f)) _session.GetRuntime().CancelTouches();
    if (Chance(0.4f)) {
        _session.Cancel();
    } else {
        _session.Release();
    }
}

Vec2 Monkey::PickPoint() {
    if (!_targets.empty() && Chance(0.8f)) return _targets[_random.Range(0, static_cast<int>(_targets.size()))];
    const float across = _random.Value();
    // Drawn apart, since C++ does not fix the order in which a call's arguments are evaluated.
    return GetScreen().Size() * Vec2(across, _random.Value());
}

}  // namespace Telvaro
