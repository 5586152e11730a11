#pragma once

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class Currency;
class LevelProgressionUi;

/// The screen of a won level: it stores the progress and leads to the menu.
class LevelCompleteUI : public UiPanel {
public:
    Button* m_ClaimButton = nullptr;

    // The rest of the layout, which the scene fills in or leaves out. A victory pays nothing.
    Currency* m_GoldCurrency = nullptr;
    Currency* m_GemCurrency = nullptr;
    Image* m_CupImage = nullptr;
    Label* m_TitleText = nullptr;
    Label* m_LevelNumberText = nullptr;
    Label* m_GoldText = nullptr;
    Label* m_GemText = nullptr;
    CanvasGroup* m_RewardsAlpha = nullptr;
    RectNode* m_RewardsRect = nullptr;
    ParticleSystem* m_LevelCompleteParticle = nullptr;
    ParticleSystem* m_GoldParticle = nullptr;
    ParticleSystem* m_GemParticle = nullptr;
    LevelProgressionUi* m_LevelProgressionUi = nullptr;

    /// Also records the completion and resets the try count.
    void Show(bool animate) override;

    /// Reports the level as won and stores the next one's number, the first time that it is called.
    void RecordCompletion();

private:
    void OnCreate() override;

    void OnContinueClick();

    bool _isRecorded = false;
};

}  // namespace Telvaro
