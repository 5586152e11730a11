#pragma once

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

/// The screen of a won level: it stores the progress and leads to the menu.
class LevelCompleteUI : public UiPanel {
public:
    Button* m_ClaimButton = nullptr;

    /// Also records the completion and resets the try count.
    void Show(bool animate) override;

    /// Reports the level as won and stores the next one's number, the first time that it is called.
    void RecordCompletion();

private:
    void OnCreate() override;

    void OnContinueClick();

    bool _isRecorded = false;
};

}  // namespace Telvaro
