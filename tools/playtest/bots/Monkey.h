#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Telvaro {

class Session;

/// Touches at random, mostly where something can be touched, in whichever scene that gets it to.
class Monkey {
public:
    explicit Monkey(Session& session);

    void Play(float seconds);

private:
    void Act();
    /// Presses, wanders about, and lets go in one of the ways that a finger can.
    void Fumble();
    Engine::Vec2 PickPoint();
    bool Chance(float share) { return _random.Value() < share; }

    Session& _session;
    Engine::RandomStream _random;
    std::vector<Engine::Vec2> _targets;
};

}  // namespace Telvaro
