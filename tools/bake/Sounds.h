#pragma once

#include <vector>

#include "bake/Job.h"
#include "engine/assets/PackFormat.h"

namespace Bake {

/// The sound groups that the recipes of a folder make.
class Sounds {
public:
    explicit Sounds(const Path& folder);

    std::vector<Job>& Jobs() { return _jobs; }
    /// After the jobs have run.
    void Write(Engine::PackFormat::Writer& writer) const;

private:
    std::vector<Job> _jobs;
};

}  // namespace Bake
