#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Frosts the screen over for a while.
class PowerupVisualizerUI : public Component {
public:
    std::vector<Image*> m_FreezeImages;

    void PlayFreezeEffect(float duration) const {
        for (Image* image : m_FreezeImages) {
            NewSequence().Then(Tween::Alpha(*image, 1, duration / 2)).Then(Tween::Alpha(*image, 0, duration / 2));
        }
    }
};

}  // namespace Telvaro
