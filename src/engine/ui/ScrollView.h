#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectClip.h"

namespace Engine {

/// A window on a taller child, which follows the finger up and down and coasts when let go. A drag that starts on a
/// button inside it scrolls instead of clicking, and so does a touch that stops a coast.
class ScrollView : public RectClip, public PointerHandler {
public:
    /// A child with its anchors and pivot at the top.
    RectNode* m_Content = nullptr;

    /// Scrolls as near as it can to having the given descendant in the middle.
    void CentreOn(const RectNode& item);

private:
    friend class Pointer;

    void OnFrame() override;
    bool IsCoasting() const;
    void Grab();
    void DragBy(float screenPixels);
    void LetGo() { _held = false; }
    void ScrollTo(float offset);

    bool _held = false;
    float _dragged = 0;
    float _velocity = 0;
};

}  // namespace Engine
