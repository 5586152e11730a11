/*
 * Runs the game without a window, driven by commands from a script file or standard input. The
 * flags are parsed into session options, then RunScript feeds the input to a Script line by line
 * while the session's trace is printed as it happens. Options, clock, trace and save are all set
 * up before the first command, as a command may launch the game. At the end the session quits, the
 * save is flushed and the first error decides the exit status.
 */
#include <fstream>
#include <iostream>

#include "engine/assets/AssetPack.h"
#include "host/native/AutoSave.h"
#include "host/native/CommandLine.h"
#include "host/native/InstalledPack.h"
#include "playtest/session/Script.h"
#include "playtest/session/Session.h"

using namespace Engine;
using namespace Telvaro;

namespace {

// An empty SavePath keeps progress in memory, and an empty ScriptPath reads standard input.
// Without Now the session keeps its own launch time.
struct Flags {
    SessionOptions Options;
    std::string SavePath;
    std::string ScriptPath;
    std::optional<DateTime> Now;
    bool IsEditor = false;
};

// The flags are bound by reference and filled in by parsing, so they must outlive the command
// line.
CommandLine DescribeFlags(Flags& flags) {
    SessionOptions& options = flags.Options;
    CommandLine line("playtest",
                     "[OPTIONS] [SCRIPT]\nPlays the game without a window, by the commands in SCRIPT or on standard "
                     "input, and prints what happens.",
                     "\nCommands, one a line:\n" + Script::Help());
    line.Add("--scene", "NAME", "start in splash, menu, level, arena or gallery", options.Scene);
    line.Add<std::uint64_t>("--seed", "seed the random numbers (1)", options.Seed, 0, UINT64_MAX);
    line.Add("--save", "FILE", "load and keep progress in FILE, not in memory", flags.SavePath);
    line.AddSize("the screen in pixels (1080x1920)", options.Width, options.Height);
    // Needs four numbers from 0 to 1000, in the order left, top, right, bottom. An empty list
    // means that the value was malformed, and the flag is refused.
    line.Add("--insets", "L,T,R,B", "how far notches reach into the screen", [&options](std::string_view value) {
        const std::vector<int> numbers = ParseNumbers(value, ',', 4, 0, 1000);
        const std::vector<float> sides(numbers.begin(), numbers.end());
        if (!sides.empty()) options.Unsafe = {sides[0], sides[1], sides[2], sides[3]};
        return !sides.empty();
    });
    line.Add("--fps", "frames per second (60)", options.Fps, 1, 1000);
    line.Add("--now", "DATE", "the clock at launch: 2026-01-15, or \"2026-01-15 12:00:00\"",
             [&flags](std::string_view value) {
                 flags.Now = DateTime::Parse(value);
                 // A date alone is tried again as midnight: 2026-01-15 becomes "2026-01-15
                 // 00:00:00".
                 if (!flags.Now) flags.Now = DateTime::Parse(std::string(value) + " 00:00:00");
                 return flags.Now.has_value();
             });
    line.AddSwitch("--editor", "simulated ads ask for their outcome", flags.IsEditor);
    line.AddOperand(flags.ScriptPath);
    return line;
}

/// Returns what went wrong, or nothing.
std::string RunScript(Session& session, std::istream& input) {
    Script script(session, [](const std::string& line) { std::cout << line << '\n'; });
    int number = 1;
    // Counts every line from 1, blank ones too, so that an error names the line as an editor shows
    // it.
    for (std::string line; std::getline(input, line); ++number) {
        if (!script.RunLine(line)) return fmt::format("line {} ({}): {}", number, line, script.Error());
        // Whoever feeds commands through a pipe sees the outcome of one before sending the next.
        std::cout.flush();
    }
    // Reading stops both at the end and on a failure; only the latter sets bad.
    std::string error = input.bad() ? "the script cannot be read" : "";
    // A script that leaves no game running, even an empty one, still gets a launch, so faults in
    // launching come to light.
    if (error.empty() && !session.IsRunning()) session.Launch(error);
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    const CommandLine commandLine = DescribeFlags(flags);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    std::ifstream file(flags.ScriptPath);
    // An empty path fails to open as well, but there it means standard input.
    if (!flags.ScriptPath.empty() && !file) return commandLine.Fail("cannot open " + flags.ScriptPath);
    std::string error;
    const std::unique_ptr<AssetPack> assets = LoadInstalledPack(error);
    if (!assets) return commandLine.Fail(error);

    Session session(*assets);
    session.Options = flags.Options;
    session.Host.IsEditor = flags.IsEditor;
    session.Host.LaunchTime = flags.Now.value_or(session.Host.LaunchTime);
    session.Host.Recorded.OnLine.Subscribe(
        &session, [](const Trace::Line& line) { std::cout << fmt::format("{:.2f} {}\n", line.Seconds, line.Text()); });

    std::optional<AutoSave> save;
    // Made before the script runs, so that the first launch finds the saved progress.
    if (!flags.SavePath.empty()) save.emplace(session.Host.Progress, flags.SavePath);

    error = RunScript(session, file.is_open() ? file : std::cin);
    // Comes before the flush, so that progress changed by quitting is saved too.
    session.Quit();
    // Flushes even after a failed script, but an earlier error is the one reported.
    if (save && !save->Flush() && error.empty()) error = "the save was not written";
    return error.empty() ? EXIT_SUCCESS : commandLine.Fail(error);
}
