#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "playtest/session/Session.h"
#include "soak/Coverage.h"
#include "soak/Watchdog.h"

namespace Telvaro {

struct TrialPlan;

/// One seed's play: a save, a screen and a frame rate, a bot's head start, and then the monkey.
class Trial : public Engine::Object {
public:
    /// This many seeds in a row start in every way that there is.
    static constexpr int PlanCount = 10;

    Trial(const Engine::AssetPack& assets, std::uint64_t seed);

    /// Returns the first fault, or nothing.
    std::string Run(float seconds);
    Session& GetSession() { return _session; }
    const Coverage& Covered() const { return _coverage; }
    /// Such as "menu, late save, 45 fps".
    std::string Describe() const;

private:
    void Launch(std::string_view scene);
    void LoadSave();
    void PlayHeadStart();
    void PlaySpell(float seconds);
    /// What may happen at any time: the screen changes, the base falls, the game is closed and opened days later.
    void Disturb();
    void PickScreen();

    const TrialPlan& _plan;
    Engine::RandomStream _random;
    Session _session;
    Watchdog _watchdog{_session};
    Coverage _coverage;
};

}  // namespace Telvaro
