#pragma once

#include <string>
#include <vector>

#include "engine/core/NameId.h"
#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class BoostCardUi;
class BreathingObject;
class EconomyButton;
class StatBlockUi;
class WaveInfoUi;
class WaveProgressionData;
struct PowerupData;

/// The boost screen between waves: one of two cards is free, the other costs an ad, and gems buy both. It neither
/// opens nor closes while the player is dead.
class BoostStatUi : public UiPanel {
public:
    static constexpr Engine::NameId OpeningState{"Boost Stat Animation"};

    Animator* m_Animator = nullptr;
    std::string m_BoostUiSound;
    BoostCardUi* m_LeftCard = nullptr;
    BoostCardUi* m_RightCard = nullptr;
    WaveInfoUi* m_WaveInfo = nullptr;
    std::vector<StatBlockUi*> m_Stats;
    float m_StatBlinkDuration = 0.5f;
    EconomyButton* m_GetAll = nullptr;
    Button* m_CloseButton = nullptr;
    BreathingObject* m_CloseButtonBreathing = nullptr;
    WaveProgressionData* m_Level = nullptr;

    void InitBoostUi(const PowerupData& left, const PowerupData& right);
    /// Does nothing until it has been given its power-ups.
    void Show(bool animate) override;
    void Hide(bool animate) override;
    /// Shows the state after a pick.
    void SyncUi();

private:
    void OnFirstFrame() override;
    void GetAll();
    void ShowPick(const PowerupData& powerup, BoostCardUi& otherCard);

    const PowerupData* _leftPowerup = nullptr;
    const PowerupData* _rightPowerup = nullptr;
};

}  // namespace Telvaro
