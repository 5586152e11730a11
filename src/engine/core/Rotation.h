#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"

namespace Engine {

using Quat = glm::quat;

/// Euler angles are in degrees and turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies within a half turn of zero.
Vec3 ToEuler(const Quat& rotation);
/// Turns +z to `forward`; no rotation if that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace Engine
