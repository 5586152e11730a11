#pragma once

#include <array>

#include "engine/physics/BoxCollider.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// What an area query found. Each result has its own slots, because dealing its hits can set off another query.
struct AoeHits {
    int HitCount = 0;
    std::array<BoxCollider*, 10> Hits{};
};

/// Answers which colliders of a layer lie within a circle.
class AoePerformer : public Component {
public:
    static AoeHits PerformAoe(Vec2 position, float radius, Engine::LayerMask targetLayer);

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<AoePerformer> _instance;
};

}  // namespace Telvaro
