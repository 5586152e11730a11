#pragma once

#include <compare>
#include <vector>

#include "engine/graphics/Graphic.h"

namespace Engine {

class Camera;

/// Keeps the graphics of the world, and draws them back to front.
class WorldView {
public:
    /// Compares greater for what is further in front.
    struct Depth {
        int Order = 0;
        float Lowness = 0;
        int Id = 0;
        int OrderInGroup = 0;
        int IdInGroup = 0;

        auto operator<=>(const Depth&) const = default;
    };

    /// Of the first graphic on or below the node; behind everything if there is none.
    static Depth DepthOf(const Node& node);

    void Add(Graphic& graphic);
    void Remove(Graphic& graphic) { _graphics.Remove(graphic._worldSlot); }
    template <class Visitor>
    void ForEach(Visitor visit) {
        _graphics.ForEach(visit);
    }
    void Draw(const Camera& camera, Painter& painter);

private:
    struct Item {
        Depth Place;
        Graphic* Drawn;
    };

    static Depth DepthOf(const Graphic& graphic);

    ActiveList<Graphic> _graphics;
    std::vector<Item> _sorted;
};

WorldView& GetWorldView();

}  // namespace Engine
