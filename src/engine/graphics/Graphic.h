#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/MaterialProperties.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Painter;
class SortingGroup;

enum class Axis { Horizontal, Vertical };

/// Something that is drawn while it is enabled. On a `RectNode` its canvas draws it, in hierarchy order; on any other
/// node the camera does, by sorting order. Either way it measures in reference pixels.
class Graphic : public Widget {
public:
    Color m_Color = Colors::White;
    /// In the world: higher is in front, and of equals the one made later.
    int m_SortingOrder = 0;
    /// Adds light instead of covering what lies behind.
    bool m_Additive = false;
    MaterialProperties m_Properties;

protected:
    /// The properties that this frame is drawn with.
    virtual MaterialProperties MaterialForDrawing() const { return m_Properties; }
    virtual void Paint(Painter& painter) = 0;

private:
    friend class WorldView;

    void Draw(Painter& painter) final;
    void OnRunningChanged(bool running) override;

    ListSlot _worldSlot;
    Ref<SortingGroup> _group;
};

}  // namespace Engine
