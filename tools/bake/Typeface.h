#pragma once

#include <string>
#include <vector>

#include "bake/Atlas.h"
#include "bake/Job.h"

namespace Bake {

/// The game's font, as distance fields and kerning.
class Typeface {
public:
    Typeface();

    Job& GetJob() { return _job; }
    /// After the job has run.
    void AddTo(Atlas& atlas);
    /// After the atlas has been arranged.
    void Write(Engine::PackFormat::Writer& writer, const Atlas& atlas) const;

private:
    struct Glyph {
        char32_t Character = 0;
        float Advance = 0;
        Engine::Rect Bounds;
        int Tile = 0;
    };

    Job _job;
    float _capHeight = 0;
    std::vector<Glyph> _glyphs;
    std::vector<std::pair<std::uint64_t, float>> _kerning;
};

}  // namespace Bake
