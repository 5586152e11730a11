#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Shrinks its element while a finger is on it.
class ScaleDownOnTouch : public Component, public Engine::PointerHandler {
public:
    float m_Duration = 0.25f;
    float m_ScaleDownMultiplier = 0.85f;
    Ease m_ScaleDownEase = Ease::OutQuad;
    Ease m_ResetScaleEase = Ease::OutQuad;
    /// In place of the scale on the first frame, which is next to nothing for an element that grows into view.
    std::optional<Vec3> m_RestScale;

private:
    void OnFirstFrame() override { _defaultScale = m_RestScale.value_or(GetNode().LocalScale); }
    void OnPointerDown(const Engine::PointerEvent&) override { ScaleTo(m_ScaleDownMultiplier, m_ScaleDownEase); }
    void OnPointerUp(const Engine::PointerEvent&) override { ScaleTo(1, m_ResetScaleEase); }

    void ScaleTo(float multiplier, Ease ease) {
        Tween::StopAll(GetNode());
        Tween::Scale(GetNode(), _defaultScale * multiplier, m_Duration).Eased(ease);
    }

    Vec3 _defaultScale{1, 1, 1};
};

}  // namespace Telvaro
