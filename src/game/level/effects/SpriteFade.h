#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Dissolves a set of sprites in or out.
class SpriteFade : public Component {
public:
    static constexpr float VisibleValue = -0.1f;
    static constexpr float FadedValue = 0.5f;

    std::vector<SpriteRenderer*> m_Renderers;

    /// True makes the sprites appear, false makes them vanish.
    void ToggleFade(bool toggle, float duration);

private:
    void SetAmount(float amount);
};

}  // namespace Telvaro
