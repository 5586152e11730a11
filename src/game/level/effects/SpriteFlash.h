#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Flashes or tints a set of sprites.
class SpriteFlash : public Component {
public:
    float m_FlashInDuration = 0.15f;
    float m_FlashOutDuration = 0.1f;
    /// Shades with the flash colour. Without it a flash is always white, and none can stay.
    bool m_FlashMaterial = false;
    std::vector<SpriteRenderer*> m_Renderers;

    /// Ignored until the flash before it has peaked.
    void Flash(Color flashColor);
    /// Stays until `RevertFlash`.
    void FlashStay(Color newColor);
    void RevertFlash(bool animate);
    void TintStay(Color tintColor);
    void RevertTint(bool animate);

private:
    void SetFlashColor(Color color);
    void SetStrength(float strength);
    /// Takes over from the last change of strength.
    void ChangeStrength(float from, float to, float duration);

    Sequence _flashSequence;
    Tween _strengthTween;
    bool _isFlashing = false;
};

}  // namespace Telvaro
