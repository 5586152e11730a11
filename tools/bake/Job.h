#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace Bake {

/// One piece of slow work, whose result depends on nothing but its input.
struct Job {
    /// What an error is reported against: a file, and perhaps a place in it.
    std::string Source;
    std::string Input;
    /// Gives the result, or sets the error.
    std::function<std::string(std::string& error)> Run;

    std::string Result;
    std::string Error;
};

/// Takes each job's result from the cache or runs it, on every core, and drops from the cache what no job asked for.
void RunJobs(const std::vector<Job*>& jobs, const Path& cache, std::uint64_t toolVersion);

}  // namespace Bake
