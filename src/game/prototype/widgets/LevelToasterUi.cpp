/*
 * Slides a level toast in from below, holds it, then sends it up while it shrinks. Fill sets the
 * content first, as snake levels and the others use different labels.
 */
#include "game/prototype/widgets/LevelToasterUi.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Image.h"

namespace Telvaro {

void LevelToasterUi::ShowToast(int levelNumber, bool isSnakeLevel) const {
    Fill(levelNumber, isSnakeLevel);

    // The position starts from a given -600, but the scale starts from where it is, which is 0
    // after an earlier toast's exit. The hold of 1.5 s for a snake level matches the length of its
    // shake.
    const Sequence toast = NewSequence()
                               .Then(Tween::LocalPositionY(*m_ToastRect, 0, 0.8f).From(-600.f).Eased(Ease::OutBack))
                               .With(Tween::Scale(*m_ToastRect, 1, 0.8f).Eased(Ease::OutBack))
                               .Wait(isSnakeLevel ? 1.5f : 1);
    if (isSnakeLevel) toast.With(Tween::PunchLocalPosition(*m_SnakeImageRect, Vec3(10), 1.5f, 20));
    toast.Then(Tween::LocalPositionY(*m_ToastRect, 1000, 0.6f)).With(Tween::Scale(*m_ToastRect, 0, 0.6f));
}

void LevelToasterUi::Fill(int levelNumber, bool isSnakeLevel) const {
    m_SnakeImage->SetEnabled(isSnakeLevel);
    m_SnakeInfoText->GetNode().SetActive(isSnakeLevel);
    for (const Label* label : {m_LevelText, m_LevelNumberText, m_DifficultyText}) {
        label->GetNode().SetActive(!isSnakeLevel);
    }

    if (isSnakeLevel) {
        m_SnakeInfoText->m_Text = fmt::format("Level {}", levelNumber);
    } else {
        m_LevelNumberText->m_Text = std::to_string(levelNumber);
        m_DifficultyText->m_Text = "EASY";
        m_DifficultyText->m_Color = Colors::Green;
    }
}

}  // namespace Telvaro
