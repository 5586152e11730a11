#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "playtest/session/Session.h"
#include "playtest/session/Sight.h"
#include "support/ErrorWatch.h"

namespace Telvaro {

/// The real game, driven as playtest drives it. An error line fails the test unless it is taken, and a launch or a
/// command that fails ends the test.
class ScenarioTest : public testing::Test {
protected:
    ScenarioTest();

    /// Launches into a scene, or as the game does. Call it again to restart with the same store.
    void Launch(std::string_view scene = {});
    /// Runs playtest commands, one a line or with ';' between them; launches first if need be.
    void Play(std::string_view script);

    Engine::Store& Progress() { return Game.Host.Progress; }
    Engine::Trace& Recorded() { return Game.Host.Recorded; }
    /// The details of the trace's lines of one kind: "scene", "seen", "sound", "vibrate", "analytics", "store", "log".
    std::vector<std::string> Traced(std::string_view kind) { return Recorded().Details(kind); }
    /// The error lines since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return _errors.Take(); }

    /// The first component of the type, active or not; the test ends if there is none.
    template <class T>
    T& Find() {
        T* found = Engine::GetWorld().Root().GetInChildren<T>();
        if (!found) Abort("The scene has no such component");
        return *found;
    }

    Session Game;

private:
    void TearDown() override { Game.Quit(); }
    [[noreturn]] void Abort(const std::string& reason);

    Engine::ErrorWatch _errors{Game.Host.Recorded};
};

}  // namespace Telvaro
