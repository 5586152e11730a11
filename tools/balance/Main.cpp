/*
 * Plays the campaign with many seeds across several processes and prints statistics. PlayAll forks
 * the workers, each of which plays its share of the seeds and writes every night into a common
 * pipe. The parent gathers the records until the last worker has closed its end, then collects the
 * exit statuses. Records arrive in no fixed order, so the report has to group them itself.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "balance/Campaign.h"
#include "balance/Report.h"
#include "engine/assets/AssetPack.h"
#include "host/native/CommandLine.h"
#include "host/native/InstalledPack.h"
#include "playtest/session/Session.h"

using namespace Engine;
using namespace Telvaro;

namespace {

// The help texts in DescribeFlags repeat these defaults and must change with them.
struct Flags {
    CampaignOptions Campaign;
    int Seeds = 20;
    // The core count may be reported as 0.
    int Jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    bool Idle = false;
    bool ByNight = false;
};

// The command line fills in the flags when it parses, so they must outlive it.
CommandLine DescribeFlags(Flags& flags) {
    CommandLine line("balance", "[OPTIONS]\nPlays the campaign with many seeds and prints how each level went.");
    line.Add("--seeds", "how many players (20)", flags.Seeds, 1, 10'000);
    line.Add("--from", "the first level (1)", flags.Campaign.FirstLevel, 1, 1000);
    line.Add("--to", "the last level (10)", flags.Campaign.LastLevel, 1, 1000);
    line.Add("--tries", "the most tries at a level (8)", flags.Campaign.MostTries, 1, 100);
    line.Add("--fps", "frames per second (60)", flags.Campaign.Fps, 10, 1000);
    line.Add("--jobs", "processes at once (one for each core)", flags.Jobs, 1, 1000);
    line.AddSwitch("--idle", "place no gear", flags.Idle);
    line.AddSwitch("--nights", "also print a row for each night", flags.ByNight);
    return line;
}

/// Plays every `Jobs`th seed. A record is far smaller than what a pipe takes in one piece, so workers can share one.
int Work(const AssetPack& assets, const Flags& flags, int firstSeed, int pipe) {
    // With 8 jobs and 20 seeds, worker 2 plays seeds 2, 10 and 18.
    for (int seed = firstSeed; seed <= flags.Seeds; seed += flags.Jobs) {
        const std::string error = PlayCampaign(assets, flags.Campaign, seed, [pipe](const NightRecord& night) {
            // Leaves at once, as a forked child must not run the exit handlers or flush the
            // buffers that it got from its parent.
            if (write(pipe, &night, sizeof night) != sizeof night) _exit(EXIT_FAILURE);
        });
        if (error.empty()) continue;
        fmt::print(stderr, "balance: seed {}: {}\n", seed, error);
        // The first failure ends this worker and leaves its later seeds unplayed. Nights that it
        // has already sent still count.
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// A process holds one game at a time, so each core gets a process of its own.
bool PlayAll(const AssetPack& assets, const Flags& flags, std::vector<NightRecord>& nights) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    bool succeeded = true;
    for (int job = 1; job <= flags.Jobs; ++job) {
        const pid_t worker = fork();
        if (worker == 0) {
            close(ends[0]);
            _exit(Work(assets, flags, job, ends[1]));
        }
        // A failed fork gives -1, which marks the run as failed but lets the other workers go on.
        succeeded &= worker > 0;
    }
    // While the parent held a writing end, its own reading would never come to an end.
    close(ends[1]);
    // Must come before the waiting: a worker blocks once the pipe is full, and would never exit if
    // nobody read.
    for (NightRecord night; read(ends[0], &night, sizeof night) == sizeof night;) nights.push_back(night);
    // Runs until no child is left. A status of 0 means a normal exit with success.
    for (int status = 0; wait(&status) > 0;) succeeded &= status == 0;
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    const CommandLine commandLine = DescribeFlags(flags);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;
    if (flags.Campaign.LastLevel < flags.Campaign.FirstLevel) return commandLine.Fail("--to lies before --from");
    if (flags.Idle) flags.Campaign.Style = Player::Style::Idle;

    std::string error;
    const std::unique_ptr<AssetPack> assets = LoadInstalledPack(error);
    // A trial launch tells of faulty data once, rather than from every worker.
    if (!assets || !Session(*assets).Launch(error)) return commandLine.Fail(error);

    std::vector<NightRecord> nights;
    // The trial session is gone by now, so no game is alive when the workers are forked.
    const bool succeeded = PlayAll(*assets, flags, nights);
    if (flags.ByNight) PrintNights(nights);
    PrintLevels(nights);
    // The tables are printed even after a failure, from the nights that did arrive.
    return succeeded ? EXIT_SUCCESS : commandLine.Fail("not every seed was played to the end");
}
