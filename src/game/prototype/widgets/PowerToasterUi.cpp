/*
 * Fills pooled toasts as they are asked for, queues them and starts them one at a time as frames
 * pass.
 */
#include "game/prototype/widgets/PowerToasterUi.h"

#include "engine/ui/CanvasGroup.h"
#include "game/prototype/widgets/PowerToast.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

void PowerToasterUi::QueuePowerToast(std::string count, std::string powerName) {
    PowerToast* toast = m_PowerToastPool.GetItem();
    // With no toast from the pool, the message is dropped.
    if (!toast) return;
    toast->Setup(std::move(count), std::move(powerName));
    _powerToastQueue.push(toast);
}

void PowerToasterUi::OnFrame() {
    // The frame that uses up the delay starts nothing; the next toast waits for the frame after
    // it.
    if (_delay > 0) {
        _delay -= Time::Delta();
    } else if (!_powerToastQueue.empty()) {
        ShowToast(*_powerToastQueue.front());
        _powerToastQueue.pop();
        _delay = 0.1f;
    }
}

void PowerToasterUi::ShowToast(const PowerToast& toast) {
    // The ring may have handed out a toast that is still on screen.
    Tween::StopAll(toast);
    // An earlier run ends at scale 0 and height 100, so everything it animates is put back.
    toast.Rect->SetAnchoredPosition({0, -100});
    toast.Rect->SetScale(1);
    toast.CanvasGrp->m_Alpha = 0;
    AudioManager::Play(m_BuffPowerup, 1, Random::Range(0.8f, 1.f));

    Sequence::Create(toast)
        .Then(Tween::Alpha(*toast.CanvasGrp, 1, 0.3f))
        .Then(Tween::LocalPositionY(*toast.Rect, 100, 0.3f))
        .Then(Tween::Scale(*toast.Rect, 0, 0.3f).Eased(Ease::InBack));
}

}  // namespace Telvaro
