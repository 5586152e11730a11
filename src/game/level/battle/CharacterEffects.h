#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
class HealthBar;
class SpriteFlash;

/// Shows what happens to a unit's health: bar, flash, damage number and punch, and a dead boss's fading.
class CharacterEffects : public Component {
public:
    Character* m_Character = nullptr;
    SpriteFlash* m_SpriteFlash = nullptr;
    /// May be missing.
    HealthBar* m_HealthBar = nullptr;
    std::vector<SpriteRenderer*> m_BodyRenderers;

    void GetComps();

    void ResetEffects();
    /// Fades the body out, and returns the seconds that this takes.
    float Vanish();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnHealthChange(int prev, int curr);
    void OnDeath();

    std::vector<Color> _defaultColors;
    Tween _damagePunchTween;
};

}  // namespace Telvaro
