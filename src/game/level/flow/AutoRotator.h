#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Spins its node at a constant rate.
class AutoRotator : public Component {
public:
    static constexpr int ExecutionOrder = -10;

    /// Degrees per second about each of the node's own axes.
    Vec3 m_Rotation;

    void SetRotation(Vec3 rotation) { m_Rotation = rotation; }
    bool IsRotating() const { return IsEnabled(); }
    void ResetRotation();

private:
    void OnFrame() override;
};

}  // namespace Telvaro
