#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Trails the player at an offset, or the world's origin while there is no player.
class FollowPlayer : public Component {
public:
    Vec3 m_Offset;
    /// Keeps its own height.
    bool m_IgnoreY = true;
    bool m_CopyRotation = false;
    bool m_Instant = false;
    float m_Speed = 5;
    float m_RotationSpeed = 5;

private:
    void OnFrame() override;
};

}  // namespace Telvaro
