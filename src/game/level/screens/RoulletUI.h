#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class ButtonPlus;
class GameOverUi;

/// The game-over screen's pointer, which swings over reward multipliers until the player stops it or declines.
/// It starts when its node is activated.
class RoulletUI : public Component {
public:
    RectNode* m_RoulettePointer = nullptr;
    CanvasGroup* m_RouletteAlpha = nullptr;
    /// Of one swing from side to side.
    float m_RouletteDuration = 1;
    ButtonPlus* m_ShowButtonPlus = nullptr;
    ButtonPlus* m_NoThanksButton = nullptr;
    /// By sector: the rectangle that holds its label, its multiplier, and the angle at which it starts.
    /// The angles ascend, and the last is also how far the pointer swings.
    std::vector<RectNode*> m_MultiplierTextList;
    std::vector<float> m_MultiplierValues;
    std::vector<float> m_AnglesToMonitor;
    float m_NoThanksButtonInterval = 1.5f;
    GameOverUi* m_GameOverUi = nullptr;
    /// Steps from the pointer's angle to its sector.
    Engine::Curve m_IndexCurve;

    void Show();

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartRoulette();
    void OnPointerMoveUpdate();
    void OnGetRewardClicked();
    void OnRouletteAdSuccess();
    void OnRouletteAdFailed();
    void OnNoThanksButtonClicked();
    void OnNoThanks();

    float GetCurrentPointerRotation() const;
    int GetMultiplierIndex() const;
    float GetMultiplierValue() const { return m_MultiplierValues[GetMultiplierIndex()]; }

    Sequence _rouletteSequence;
    int _currentIndex = 0;
    int _previousIndex = 0;
    int _requestedIndex = 0;
    bool _inputBlocked = false;
};

}  // namespace Telvaro
