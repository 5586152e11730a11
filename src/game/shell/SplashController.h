#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Keeps the splash up for a while and then loads the level.
class SplashController : public Component {
public:
    float m_StartDelay = 0;

private:
    void OnFirstFrame() override;
};

}  // namespace Telvaro
