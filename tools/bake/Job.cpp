/*
 * Fills in the jobs' results in three passes: it looks each input up in the cache by a hash that
 * includes the tool version, deletes the entries that no job wants, and runs what was missing on
 * several threads.
 */
#include "bake/Job.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "engine/assets/PackFormat.h"

namespace Bake {

void RunJobs(const std::vector<Job*>& jobs, const Path& cache, std::uint64_t toolVersion) {
    std::error_code ignored;
    std::filesystem::create_directories(cache, ignored);

    std::set<Path> wanted;
    std::vector<std::pair<Job*, Path>> pending;
    for (Job* job : jobs) {
        if (!job->Error.empty()) continue;
        const Path entry = cache / fmt::format("{:016x}.baked", Engine::PackFormat::Hash(job->Input, toolVersion));
        wanted.insert(entry);
        job->Result = ReadFile(entry).value_or("");
        // An empty entry counts as missing, so a job with an empty result runs each time.
        if (job->Result.empty()) pending.emplace_back(job, entry);
    }
    for (const Path& entry : ListFiles(cache, ".baked")) {
        if (!wanted.contains(entry)) std::filesystem::remove(entry, ignored);
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one thread, so the jobs need no lock.
        for (std::size_t index = next++; index < pending.size(); index = next++) {
            const auto& [job, entry] = pending[index];
            job->Result = job->Run(job->Error);
            if (job->Error.empty()) WriteFile(entry, job->Result);
        }
    };
    std::vector<std::jthread> workers;
    // This thread works too: 3 pending jobs on 8 cores start 2 workers.
    while (workers.size() + 1 < std::min<std::size_t>(pending.size(), std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    work();
}

}  // namespace Bake
