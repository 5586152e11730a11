#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The perspective view of the world, along its node's +z. Without a running camera only the canvases are drawn.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float m_FieldOfView = 30;
    Color m_Background = Colors::Black;

    /// The camera that was switched on last, or null.
    static Camera* Main() { return _main; }

    /// The world point under a screen position, `depth` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screenPosition, float depth) const;
    /// The world point under a screen position that has the given z.
    Vec3 ScreenToPlane(Vec2 screenPosition, float z = 0) const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// From the world to clip-space x, y and w.
    Affine WorldToClip() const;

private:
    void OnRunningChanged(bool running) override;
    /// Half the view's width and height at depth 1.
    Vec2 HalfView() const;

    static inline Camera* _main = nullptr;
};

}  // namespace Engine
