#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A unit's bar: a coloured fill and a white one that trails it to show what was lost. It hides when idle.
class HealthBar : public Component {
public:
    SpriteRenderer* m_Bg = nullptr;
    SpriteRenderer* m_MainBar = nullptr;
    SpriteRenderer* m_WhiteBar = nullptr;

    /// Makes it full and hidden at once, whatever it was doing.
    void ResetHealthBar();
    void UpdateHealthBar(float healthRatio);
    /// Mirrors along with the unit, and so keeps filling from the left.
    void UpdateXScale(float directionX) { GetNode().LocalScale.x = directionX < 0 ? -1 : 1; }

private:
    void OnCreate() override { ResetHealthBar(); }
    void ShowBar();
    void HideBar();
    void HideAllAtOnce();
    void SetAlpha(float alpha);
    static void SetProgress(SpriteRenderer& bar, float progress);

    Sequence _barSequence;
    Tween _hideSequence;
    float _prevRatio = 1;
    bool _isShown = false;
};

}  // namespace Telvaro
