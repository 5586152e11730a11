#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/BoxCollider.h"

namespace Engine {

/// Answers what lies where. Results come by layer, then in the order in which the boxes were switched on.
class Physics {
public:
    /// The first box that holds the point, or null.
    BoxCollider* OverlapPoint(Vec2 point, LayerMask layers);
    /// Writes the boxes that the circle touches into `results`, as many as fit, and returns their number.
    int OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<BoxCollider*> results);

    template <class Visitor>
    void ForEach(LayerMask layers, Visitor visit) {
        for (std::size_t layer = 0; layers != 0; ++layer, layers >>= 1) {
            if (layers & 1) _layers[layer].ForEach(visit);
        }
    }

private:
    friend class BoxCollider;
    friend class Runtime;

    struct Placed {
        BoxCollider* Box;
        Rect Bounds;
    };
    struct Contact {
        BoxCollider* Trigger;
        BoxCollider* Other;
    };

    void Add(BoxCollider& box);
    void Remove(BoxCollider& box);
    void RaiseContacts();
    void FindContacts(BoxCollider& trigger);

    std::array<ActiveList<BoxCollider>, 32> _layers;
    ActiveList<BoxCollider> _triggers;
    std::uint32_t _lastContactId = 0;

    std::vector<Placed> _candidates;
    LayerMask _candidateLayers = 0;
    std::vector<std::uint32_t> _touching;
    std::vector<Contact> _contacts;
};

Physics& GetPhysics();

}  // namespace Engine
