#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Gives a set of renderers one colour, picked at random.
class RandomizeMaterialColor : public Component {
public:
    std::vector<Color> _randomColors;
    std::vector<Graphic*> _renderers;

    /// Picks anew; without colours it does nothing.
    void Apply() const;

private:
    void OnCreate() override { Apply(); }
};

}  // namespace Telvaro
