/*
 * Fills one level tile with its number, background, hover and optional special picture.
 */
#include "game/prototype/widgets/LevelCard.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Image.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

void LevelCard::Setup(int levelNumber, bool isCurrentLevel, bool isCompleted, bool isSpecial,
                      const Sprite* specialImage) const {
    m_NumberText->m_Text = std::to_string(levelNumber);
    // Exactly one background shows. Being current wins over being completed, so a current level
    // that is also completed shows only the first.
    m_CurrentLevelBg->SetEnabled(isCurrentLevel);
    m_CompletedBg->SetEnabled(!isCurrentLevel && isCompleted);
    m_IncompleteBg->SetEnabled(!isCurrentLevel && !isCompleted);
    if (isCurrentLevel) {
        m_HoverComp->Play();
    } else {
        m_HoverComp->Stop();
    }

    if (isSpecial) m_SpecialImage->m_Sprite = specialImage;
    m_SpecialImage->SetEnabled(isSpecial);
}

}  // namespace Telvaro
