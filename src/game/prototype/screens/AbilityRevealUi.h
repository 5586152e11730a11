#pragma once

#include <string>
#include <vector>

#include "engine/core/NameId.h"
#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class ButtonPlus;
class WaveInfoUi;

/// The parts of a screen that reveals an ability. It shows and hides like any panel, and does nothing more.
class AbilityRevealUi : public UiPanel {
public:
    static constexpr Engine::NameId RevealCardTrigger{"RevealCard"};
    /// Between two pictures of the roll.
    static constexpr float DeltaSpace = 300;
    static constexpr Vec2 DefaultIconSize{250, 275};

    Animator* m_Animator = nullptr;
    std::string m_AbilityUiSound;
    float m_StartDelay = 2;
    float m_RollDuration = 1.5f;
    WaveInfoUi* m_WaveInfoUi = nullptr;
    Button* m_TapToRevealButton = nullptr;
    Button* m_GetButton = nullptr;
    ButtonPlus* m_ReRollAdButton = nullptr;
    RectNode* m_ImageHolder = nullptr;
    RectNode* m_MainCard = nullptr;
    std::vector<Image*> m_PowerupImages;
    Image* m_BorderGlow = nullptr;
    Image* m_CardIcon = nullptr;
    Label* m_DetailsText = nullptr;
    Label* m_CardName = nullptr;
};

}  // namespace Telvaro
