#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Hides its node a while after each time it is shown.
class AutoHide : public Component {
public:
    float m_Delay = 1;

private:
    void OnFrame() override {
        _currentTimer += Time::Delta();
        if (_currentTimer <= m_Delay) return;
        _currentTimer = 0;
        GetNode().SetActive(false);
    }

    float _currentTimer = 0;
};

}  // namespace Telvaro
