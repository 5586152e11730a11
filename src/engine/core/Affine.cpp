/*
 * Builds spaces from a position, angles and scale, and takes rectangles out of them and points
 * back in.
 */
#include "engine/core/Affine.h"

#include "engine/core/Rotation.h"

namespace Engine {

Affine Affine::Compose(Vec3 position, Vec3 angles, Vec3 scale) {
    // Without a turn about x or y, one sine and cosine give the axes and no quaternion is needed.
    if (angles.x != 0 || angles.y != 0) {
        const glm::mat3 axes = glm::mat3_cast(FromEuler(angles));
        return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z, position};
    }
    const float sin = angles.z == 0 ? 0 : std::sin(ToRadians(angles.z));
    const float cos = angles.z == 0 ? 1 : std::cos(ToRadians(angles.z));
    return {{cos * scale.x, sin * scale.x, 0}, {-sin * scale.y, cos * scale.y, 0}, {0, 0, scale.z}, position};
}

Rect Affine::Bounds(const Rect& local) const {
    const Vec2 size = local.Size();
    // Adds up how far both axes reach: a 2 by 1 rectangle turned by 90 degrees covers 1 by 2.
    return Rect::Around(Point(local.Centre()), glm::abs(Vec2(X) * size.x) + glm::abs(Vec2(Y) * size.y));
}

std::optional<Vec3> Affine::ToLocal(Vec3 point) const {
    const Vec3 normal = glm::cross(X, Y);
    // Flat things are often scaled to no depth, which does not stop a point from being placed on them.
    const Vec3 z = Z == Vec3(0) ? normal : Z;
    const float volume = glm::dot(normal, z);
    if (std::abs(volume) < 1e-20f) return std::nullopt;
    const Vec3 offset = point - Origin;
    // Cramer's rule: each coordinate is a triple product over the volume that the axes span, hence
    // the check for zero above.
    return Vec3(glm::dot(glm::cross(Y, z), offset), glm::dot(glm::cross(z, X), offset), glm::dot(normal, offset)) /
           volume;
}

}  // namespace Engine
