#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Slides the player along x after the finger.
class PlayerMover : public Component {
public:
    static constexpr float BoundX = 7;

private:
    void OnFrame() override;
};

}  // namespace Telvaro
