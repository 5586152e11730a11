#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Atlas.h"
#include "bake/Job.h"
#include "engine/assets/Sprite.h"

namespace Bake {

/// The sprites and sprite libraries that the SVG files of a folder make.
class Art {
public:
    explicit Art(const Path& folder);

    std::vector<Job>& Jobs() { return _jobs; }
    /// After the jobs have run.
    void AddTo(Atlas& atlas);
    /// After the atlas has been arranged.
    void Write(Engine::PackFormat::Writer& writer, const Atlas& atlas) const;

private:
    struct Picture {
        Engine::Sprite Sprite;
        int Tile = 0;
    };

    Path _folder;
    std::vector<Job> _jobs;
    std::vector<Picture> _pictures;
    std::map<std::string, std::vector<std::string>> _partsBySheet;
};

}  // namespace Bake
