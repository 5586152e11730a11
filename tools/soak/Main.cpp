/*
 * Plays a range of seeds, each in a forked child, with up to `Jobs` of them at once. A child
 * writes its coverage into its own slot of memory shared with the parent, and reports success
 * through its exit status. The parent collects the seeds that failed, prints the summed coverage,
 * and fails the whole run for a broken seed or for a required place that no seed reached. The
 * shared memory must be mapped before the first fork.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <span>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/AssetPack.h"
#include "host/native/CommandLine.h"
#include "host/native/InstalledPack.h"
#include "host/offscreen/Picture.h"
#include "soak/Trial.h"

using namespace Engine;
using namespace Telvaro;

namespace {

/// A seed that takes this many real seconds for each minute of play, with ten to spare, is in an endless loop.
constexpr int SecondsUntilHung = 60;

struct Flags {
    int Seeds = 100;
    int First = 1;
    int Minutes = 10;
    // `hardware_concurrency` may return 0 when the count is unknown, hence the floor of one.
    int Jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    bool Traces = false;
};

// The values arrive only at `Parse`, after this has returned, so `flags` must outlive the command
// line. The help texts repeat the defaults of `Flags` and have to change with them.
CommandLine DescribeFlags(Flags& flags) {
    CommandLine line("soak", "[OPTIONS]\nLets the monkey play with many seeds, and fails if anything breaks.");
    line.Add("--seeds", "how many (100)", flags.Seeds, 1, 100'000);
    line.Add("--first", "the first seed (1)", flags.First, 1, 1'000'000'000);
    line.Add("--minutes", "of game time for each (10)", flags.Minutes, 1, 1000);
    line.Add("--jobs", "processes at once (one for each core)", flags.Jobs, 1, 1000);
    line.AddSwitch("--trace", "print what happens, and leave a picture of a fault in soak-SEED.png", flags.Traces);
    return line;
}

bool PlaySeed(const AssetPack& assets, const Flags& flags, int seed, Coverage& coverage) {
    // Ten minutes of play allow (10 + 10) * 60 = 1200 s. By default the signal then ends the
    // process, which the parent sees as a failure.
    alarm((flags.Minutes + 10) * SecondsUntilHung);
    Trial trial(assets, seed);
    Session& session = trial.GetSession();
    if (flags.Traces) {
        session.Host.Recorded.OnLine.Subscribe(
            &trial, [](const Trace::Line& line) { fmt::print("{:.2f} {}\n", line.Seconds, line.Text()); });
    }
    const std::string fault = trial.Run(static_cast<float>(flags.Minutes) * 60);
    coverage = trial.Covered();
    fmt::print("seed {} ({}): {}\n", seed, trial.Describe(), fault.empty() ? coverage.Text() : "FAILED " + fault);

    if (!fault.empty() && flags.Traces && session.IsRunning()) {
        Picture picture;
        if (std::string error; session.Render(picture, error)) picture.WritePng(fmt::format("soak-{}.png", seed));
    }
    return fault.empty();
}

/// Returns the seeds that failed. Each has a process of its own, so that a crash or a leak is laid at its door.
std::vector<int> PlayAll(const AssetPack& assets, const Flags& flags, std::span<Coverage> coverages) {
    std::vector<int> failed;
    std::map<pid_t, int> running;
    // A status of 0 means a normal exit with success, so an end by a signal counts as a failure
    // just as a reported fault does.
    const auto awaitOne = [&] {
        int status = 0;
        const int seed = running.extract(wait(&status)).mapped();
        if (status != 0) failed.push_back(seed);
    };

    // The seed and its slot advance together: with `First` at 5, the third slot belongs to seed 7.
    // No two children share a slot, so they need no lock.
    for (int seed = flags.First; Coverage & coverage : coverages) {
        if (std::ssize(running) == flags.Jobs) awaitOne();
        const pid_t worker = fork();
        // The child must end here, or it would go on with the loop and fork children of its own.
        if (worker == 0) std::exit(PlaySeed(assets, flags, seed, coverage) ? EXIT_SUCCESS : EXIT_FAILURE);
        if (worker > 0) running[worker] = seed;
        // A fork that fails counts against its seed, and the others still get their turn.
        if (worker < 0) failed.push_back(seed);
        ++seed;
    }
    while (!running.empty()) awaitOne();
    return failed;
}

Coverage PrintTotal(std::span<const Coverage> coverages) {
    Coverage total;
    for (const Coverage& coverage : coverages) total.Add(coverage);
    fmt::print("\n{:<10} {:>7} {:>8}\n", "place", "visits", "minutes");
    for (int place = 0; place < Coverage::PlaceCount; ++place) {
        fmt::print("{:<10} {:>7} {:>8.1f}\n", Coverage::Names[place], total.Visits[place], total.Seconds[place] / 60);
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    const CommandLine commandLine = DescribeFlags(flags);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;
    std::string error;
    const std::unique_ptr<AssetPack> assets = LoadInstalledPack(error);
    if (!assets) return commandLine.Fail(error);

    // `MAP_SHARED` lets the parent see what a child writes. The pages start as zeros, so a seed
    // that crashes before it stores its coverage adds nothing to the total.
    void* shared =
        mmap(nullptr, flags.Seeds * sizeof(Coverage), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return commandLine.Fail("there is no memory for so many seeds");
    const std::span coverages(static_cast<Coverage*>(shared), flags.Seeds);

    const std::vector<int> failed = PlayAll(*assets, flags, coverages);
    const Coverage total = PrintTotal(coverages);
    if (!failed.empty()) {
        return commandLine.Fail(fmt::format("these seeds failed: {}. Replay one with --first SEED --seeds 1 --trace",
                                            fmt::join(failed, " ")));
    }
    for (const Coverage::Place place : {Coverage::Night, Coverage::Defeat, Coverage::Menu, Coverage::Shop}) {
        // With fewer seeds than plans a place may be missed for want of tries, so that does not
        // fail the run.
        if (flags.Seeds < Trial::PlanCount || total.Visits[place] > 0) continue;
        return commandLine.Fail(fmt::format("the monkey never got to this place: {}", Coverage::Names[place]));
    }
    return EXIT_SUCCESS;
}
