/*
 * Converts between screen pixels, world points and clip space, and tracks the main camera. Both
 * directions build on HalfView, so they undo each other.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Screen.h"

namespace Engine {

Vec3 Camera::ScreenToWorld(Vec2 screenPosition, float depth) const {
    // Maps pixels to -1 to 1 and turns y upwards: the middle of the top edge becomes (0, 1).
    const Vec2 fromCentre = (screenPosition / GetScreen().Size() - 0.5f) * Vec2(2, -2);
    return GetNode().TransformPoint(Vec3(fromCentre * HalfView(), 1) * depth);
}

Vec3 Camera::ScreenToPlane(Vec2 screenPosition, float z) const {
    const Vec3 eye = GetNode().Position();
    const Vec3 ray = ScreenToWorld(screenPosition, 1) - eye;
    // Stretches the ray until it meets the plane: from z -10 with ray.z 1, by 10. A ray parallel
    // to the plane never meets it.
    return ray.z == 0 ? Vec3(eye.x, eye.y, z) : eye + ray * ((z - eye.z) / ray.z);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 clip = WorldToClip().Point(point);
    return (Vec2(clip) / clip.z * Vec2(0.5f, -0.5f) + 0.5f) * GetScreen().Size();
}

Affine Camera::WorldToClip() const {
    const Affine eye = GetNode().LocalToWorld();
    // z stays unscaled, so it carries the depth that serves as w.
    const Vec3 zoom(1.f / HalfView(), 1);
    const auto inView = [&](Vec3 direction) {
        return Vec3(glm::dot(direction, eye.X), glm::dot(direction, eye.Y), glm::dot(direction, eye.Z)) * zoom;
    };
    return {inView({1, 0, 0}), inView({0, 1, 0}), inView({0, 0, 1}), inView(-eye.Origin)};
}

void Camera::OnRunningChanged(bool running) {
    if (running) {
        _main = this;
    } else if (_main == this) {
        _main = nullptr;
    }
}

Vec2 Camera::HalfView() const {
    const Vec2 screen = GetScreen().Size();
    return Vec2(screen.x / screen.y, 1) * std::tan(ToRadians(m_FieldOfView / 2));
}

}  // namespace Engine
