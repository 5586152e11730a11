#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

/// Gives a button a click sound of its own.
class ButtonClickSound : public Component {
public:
    Button* m_Button = nullptr;
    std::string m_ClickSound;

private:
    void OnFirstFrame() override {
        m_Button->OnClick.Subscribe(this, [this] { AudioManager::Play(m_ClickSound); });
    }
};

}  // namespace Telvaro
