/*
 * Queues messages and plays them one by one: fade in, write out the text, hold, fade out. Queueing
 * starts a message if none is running, and the end of one starts the next. The frame update is a
 * slower poll that switches itself off once the queue is empty.
 */
#include "game/level/screens/ToasterUi.h"

#include "engine/graphics/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void ToasterUi::QueToaster(std::string titleText, float duration, ToasterType type) {
    if (!Instance) return;
    Instance->_toasterCache.push({std::move(titleText), type, duration});
    Instance->RunToasterIfAny();
}

void ToasterUi::OnFirstFrame() {
    m_CanvasGroup->m_Alpha = 0;
}

void ToasterUi::OnFrame() {
    if (_toasterCache.empty()) {
        SetEnabled(false);
        return;
    }
    _currentTimer += Time::Delta();
    if (_currentTimer > m_RefreshRateInSeconds) RunToasterIfAny();
}

void ToasterUi::RunToasterIfAny() {
    if (m_IsRunningSequence || _toasterCache.empty()) return;
    _currentTimer = 0;
    m_IsRunningSequence = true;
    // Taken out before the pop, which destroys the queue's front element.
    const Toaster toast = std::move(_toasterCache.front());
    _toasterCache.pop();

    m_CenterIconBg->m_Sprite = m_ToasterSprites[static_cast<std::size_t>(toast.Type)];
    m_MainText->m_Text.clear();
    m_MainText->m_Color = toast.Type == ToasterType::Info ? Colors::White : Colors::Yellow;
    NewSequence()
        .Then(Tween::Alpha(*m_CanvasGroup, 1, m_PopInDuration))
        .Call([this, text = toast.Msg] { Helper::AnimateText(*m_MainText, text, 0.5f); })
        .Wait(toast.Duration)
        .Then(Tween::Alpha(*m_CanvasGroup, 0, m_PopOutDuration))
        .OnComplete([this] {
            // Must be cleared first, or RunToasterIfAny would return at once and leave the next
            // message waiting.
            m_IsRunningSequence = false;
            RunToasterIfAny();
        });
}

}  // namespace Telvaro
