#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Divides its node's space into equal cells.
class Grid : public Component {
public:
    Vec3 m_CellSize{1, 1, 1};

    /// The world position of the cell's lowest corner.
    Vec3 CellToWorld(int x, int y, int z = 0) const { return GetNode().TransformPoint(m_CellSize * Vec3(x, y, z)); }
};

}  // namespace Engine
