/*
 * Fills one shared window with a question and its two actions, then shows it. Either button runs
 * its action and hides the window. A window must have been created before the static call can find
 * it.
 */
#include "game/shell/widgets/ConfirmWindow.h"

#include "engine/graphics/Label.h"
#include "engine/scene/World.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"

namespace Telvaro {

Ref<ConfirmWindow> ConfirmWindow::_instance;

ConfirmWindow* ConfirmWindow::ShowWindow(std::string msg, Action onOkay, Action onCancel, std::string okayText,
                                         std::string cancelText) {
    ConfirmWindow* window = _instance;
    if (!window) {
        Engine::Log::Info("No confirmation window to ask: {}", msg);
        return nullptr;
    }

    window->m_ConfirmText->m_Text = std::move(msg);
    window->m_OkayText->m_Text = std::move(okayText);
    window->m_CancelText->m_Text = std::move(cancelText);
    // Has to come before the move below, which takes the action out of the parameter.
    window->m_CancelButton->GetNode().SetActive(onCancel != nullptr);
    window->_okayBtnAction = std::move(onOkay);
    window->_cancelBtnAction = std::move(onCancel);
    window->Show(true);
    return window;
}

void ConfirmWindow::OnCreate() {
    // A later window removes itself before it subscribes to anything, and the registered one stays
    // in use.
    if (_instance) return Engine::GetWorld().Destroy(*this);
    _instance = this;
    m_OkayButton->OnClick.Subscribe(this, [this] { Choose(_okayBtnAction); });
    m_CancelButton->OnClick.Subscribe(this, [this] { Choose(_cancelBtnAction); });
}

void ConfirmWindow::Choose(Action action) {
    if (action) action();
    Hide(true);
}

}  // namespace Telvaro
