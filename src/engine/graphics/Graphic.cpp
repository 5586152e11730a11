/*
 * Paints a graphic only if Painter::Use finds something to show, and lists those not on a RectNode
 * with the world view while they run.
 */
#include "engine/graphics/Graphic.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"

namespace Engine {

void Graphic::Draw(Painter& painter) {
    if (painter.Use(m_Color, MaterialForDrawing(), m_Additive)) Paint(painter);
}

void Graphic::OnRunningChanged(bool running) {
    if (GetNode().AsRect()) return;
    if (running) {
        GetWorldView().Add(*this);
    } else {
        GetWorldView().Remove(*this);
    }
}

}  // namespace Engine
