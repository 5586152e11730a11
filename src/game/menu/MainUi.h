#pragma once

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

/// The battle tab, from which the level is started.
class MainUi : public UiPanel {
public:
    Button* m_PlayButton = nullptr;
    Label* m_HighestWaveText = nullptr;
    ParticleSystem* m_Particle = nullptr;

    void Show(bool animate) override;
    void Hide(bool animate) override;

private:
    void OnFirstFrame() override;
    void OnClickPlayButton();
};

}  // namespace Telvaro
