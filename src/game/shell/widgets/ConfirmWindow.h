#pragma once

#include <string>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

/// The popup that asks a yes-or-no question. Keep its own node active, so that it registers while it is hidden.
class ConfirmWindow : public UiPanel {
public:
    Button* m_OkayButton = nullptr;
    Button* m_CancelButton = nullptr;
    Label* m_OkayText = nullptr;
    Label* m_CancelText = nullptr;
    Label* m_ConfirmText = nullptr;

    /// The cancel button shows only if it has an action. Returns the window, or null if there is none to show.
    static ConfirmWindow* ShowWindow(std::string msg, Action onOkay, Action onCancel, std::string okayText,
                                     std::string cancelText);

private:
    void OnCreate() override;
    /// By value, because the action may replace itself.
    void Choose(Action action);

    static Ref<ConfirmWindow> _instance;
    Action _okayBtnAction;
    Action _cancelBtnAction;
};

}  // namespace Telvaro
