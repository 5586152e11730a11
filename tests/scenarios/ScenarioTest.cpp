/*
 * Feeds scripts to the playtest runner one command at a time and turns a failed launch or command
 * into a failure that shows the end of the trace.
 */
#include "scenarios/ScenarioTest.h"

#include <algorithm>
#include <iostream>

#include "host/native/InstalledPack.h"
#include "playtest/session/Script.h"

namespace Telvaro {

ScenarioTest::ScenarioTest() : Game(Engine::InstalledPackOrExit()) {}

void ScenarioTest::Launch(std::string_view scene) {
    Game.Options.Scene = scene;
    if (std::string error; !Game.Launch(error)) Abort(error);
}

void ScenarioTest::Play(std::string_view script) {
    Script runner(Game, [](const std::string& line) { std::cout << line << '\n'; });
    while (!script.empty()) {
        const std::string_view line = script.substr(0, script.find_first_of(";\n"));
        if (!runner.RunLine(line)) Abort(fmt::format("{}: {}", line, runner.Error()));
        // One more character drops the separator. The last command has none, and without the limit
        // this would remove more than is left, which is undefined.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
    }
}

void ScenarioTest::Abort(const std::string& reason) {
    constexpr std::size_t LinesShown = 15;
    const std::vector<Engine::Trace::Line>& lines = Recorded().Lines();
    std::string message = reason + "\nThe trace ends:";
    // The limit is applied before subtracting, since the unsigned start would wrap around in a
    // trace of fewer than 15 lines.
    for (std::size_t i = lines.size() - std::min(lines.size(), LinesShown); i < lines.size(); ++i) {
        message += fmt::format("\n  {:.2f} {}", lines[i].Seconds, lines[i].Text());
    }
    ADD_FAILURE() << message;
    // GoogleTest's own way for a helper to end the test that called it.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str()});
}

}  // namespace Telvaro
