#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A set of physics layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A box that follows its node, on the layer that the node has when the box is switched on. A `PointerHandler` on the
/// same node receives the touches that land on it.
class BoxCollider : public Component {
public:
    Vec2 m_Size{1, 1};
    Vec2 m_Offset;
    /// The layers whose boxes raise `OnTriggerEnter`; with none, the box is no trigger.
    LayerMask m_TriggerMask = 0;

    /// Raised with the other box, once per new overlap.
    Event<BoxCollider&> OnTriggerEnter;

    Rect WorldBounds() const { return GetNode().LocalToWorld().Bounds(Rect::Around(m_Offset, m_Size)); }

private:
    friend class Physics;

    void OnRunningChanged(bool running) override;

    ListSlot _slot;
    ListSlot _triggerSlot;
    int _layer = 0;
    /// New each time the box is switched on, so that a pooled object's next life is a new overlap.
    std::uint32_t _contactId = 0;
    std::vector<std::uint32_t> _touching;
};

}  // namespace Engine
