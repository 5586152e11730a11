#pragma once

#include "engine/physics/BoxCollider.h"

/// The physics layers of the two sides' units.
namespace Telvaro::UnitLayers {

constexpr int Of(bool isFriendly) {
    return isFriendly ? 7 : 8;
}

constexpr Engine::LayerMask OpponentsOf(bool isFriendly) {
    return Engine::MaskOf(Of(!isFriendly));
}

}  // namespace Telvaro::UnitLayers
