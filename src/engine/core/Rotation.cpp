#include "engine/core/Rotation.h"

namespace Engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * ToRadians(1);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = -axes[2].y;
    // Looking straight up or down, turning about y and about z are the same thing: y takes it all.
    if (std::abs(sinX) > 0.99999f) return {std::copysign(90.f, sinX), ToDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return Vec3(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)) * ToDegrees(1);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = glm::cross(z, Normalized(Vec3(-z.y, z.x, 0) + Vec3(0, -z.z, z.y)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Engine
