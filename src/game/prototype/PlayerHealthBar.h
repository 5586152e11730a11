#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Shows the player's health, brightly and with a red flash on each change and faintly in between.
class PlayerHealthBar : public Component {
public:
    CanvasGroup* m_CanvasGroup = nullptr;
    Label* m_HealthText = nullptr;
    Image* m_MainBar = nullptr;
    /// Trails the main bar.
    Image* m_WhiteBar = nullptr;
    /// The part in the world, which flashes.
    SpriteRenderer* m_PlayerBar = nullptr;
    float m_EndAlpha = 0.25f;

private:
    void OnFirstFrame() override;
    void OnHealthChange();

    bool _isActive = false;
    Sequence _barSequence;
    Color _spriteBarStartColor;
};

}  // namespace Telvaro
