#pragma once

#include "engine/assets/Sprite.h"
#include "engine/graphics/Graphic.h"

namespace Engine {

/// Draws a ring around its node in the node's x-y plane, sized by "_Scale" and broken into "_Repeat" dashes.
class RingRenderer : public Graphic {
public:
    /// Stretched over every piece of the ring, its top outwards.
    const Sprite* m_Sprite = nullptr;
    /// In reference pixels.
    float m_Radius = 360;
    float m_Thickness = 12;

private:
    void Paint(Painter& painter) override;
};

}  // namespace Engine
