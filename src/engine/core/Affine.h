#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// A space within another: its three axes and its origin.
struct Affine {
    Vec3 X{1, 0, 0};
    Vec3 Y{0, 1, 0};
    Vec3 Z{0, 0, 1};
    Vec3 Origin;

    /// Scales, then turns by Euler angles in degrees, then moves.
    static Affine Compose(Vec3 position, Vec3 angles, Vec3 scale);

    Vec3 Direction(Vec3 local) const { return X * local.x + Y * local.y + Z * local.z; }
    Vec3 Point(Vec3 local) const { return Origin + Direction(local); }
    Vec3 Point(Vec2 local) const { return Origin + X * local.x + Y * local.y; }
    /// The smallest rectangle in x and y that holds the given local one.
    Rect Bounds(const Rect& local) const;
    /// The inverse of `Point`; nothing if the space is scaled flat in x or y.
    std::optional<Vec3> ToLocal(Vec3 point) const;

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Direction(inner.Z), Point(inner.Origin)};
    }
};

}  // namespace Engine
