#pragma once

#include <string>
#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class EconomyButton;
class LevelUpCardUi;
class WaveProgressionData;

/// The level-up screen, which offers three power-up cards. It stays up while the player is dead.
class LevelUpUi : public UiPanel {
public:
    /// Only the first three pop in.
    std::vector<LevelUpCardUi*> m_LevelUpCards;
    Label* m_TitleText = nullptr;
    ParticleSystem* m_BackgroundParticle = nullptr;
    std::string m_LevelUpUiSound;
    /// Kept hidden.
    EconomyButton* m_GetAllButton = nullptr;
    WaveProgressionData* m_ProgressionDataSo = nullptr;

    void Show(bool animate) override;
    void Hide(bool animate) override;
    /// The cards are free until one is taken, and cost an ad from then on.
    void SyncUi();

private:
    void AnimateIn();

    Sequence _sequence;
};

}  // namespace Telvaro
