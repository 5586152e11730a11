#pragma once

#include <string>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class Currency;
class LevelProgressionUi;

/// The screen of a lost level: it pays a consolation that grows with each try, and leads to the menu.
class GameOverUi : public UiPanel {
public:
    Label* m_GoldCountText = nullptr;
    /// The coin counter, which appears with the payout.
    Node* m_Economoy = nullptr;
    ParticleSystem* m_CoinParticle = nullptr;
    /// From the player's choice to the menu; the coins arrive halfway.
    float m_MainMenuDelay = 2;
    Currency* m_CoinCurrency = nullptr;
    /// Leaves at once, without the reward.
    Button* m_ClaimButton = nullptr;

    // The rest of the layout, which the scene fills in or leaves out.
    std::string m_DeathSound;
    Label* m_LevelText = nullptr;
    Slider* m_LevelSlider = nullptr;
    ParticleSystem* m_WaveParticle = nullptr;
    ParticleSystem* m_GoldParticle = nullptr;
    LevelProgressionUi* m_LevelProgressionUi = nullptr;

    /// Also counts the try.
    void Show(bool animate) override;

    /// Shows what would be paid at this multiplier.
    void SyncRewardText(float multiplierValue);
    /// Pays the multiplied reward.
    void OnRewardSuccess(float multiplier);
    /// Pays the plain reward.
    void OnGetButtonClick();

private:
    void OnCreate() override;

    static int GetGoldAmount();
    void PayAndLeave();
    void OnContinueClick();

    int _currentGoldAmount = 0;
};

}  // namespace Telvaro
