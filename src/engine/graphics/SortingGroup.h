#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the world graphics on and below its node sort as one; their own orders then only count among themselves.
/// A graphic finds its group, the outermost one, when it is switched on.
class SortingGroup : public Component {
public:
    int m_SortingOrder = 0;
    /// Among groups of the same order, the one lower on the screen is in front.
    bool m_SortByY = false;
};

}  // namespace Engine
