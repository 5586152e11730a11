#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class HoverUI;

/// One tile of the level strip. The current level's hovers.
class LevelCard : public Component {
public:
    HoverUI* m_HoverComp = nullptr;
    Label* m_NumberText = nullptr;
    Image* m_CompletedBg = nullptr;
    Image* m_CurrentLevelBg = nullptr;
    Image* m_IncompleteBg = nullptr;
    Image* m_SpecialImage = nullptr;

    void Setup(int levelNumber, bool isCurrentLevel, bool isCompleted, bool isSpecial,
               const Sprite* specialImage) const;
};

}  // namespace Telvaro
