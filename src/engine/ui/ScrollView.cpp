#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Per second: how fast a coast dies down, and how fast the remembered speed follows the finger's.
constexpr float Friction = 3;
constexpr float FollowRate = 25;
/// In canvas units per second: any slower, and the player can tell what is under the finger.
constexpr float SlowestCoast = 300;

}  // namespace

void ScrollView::CentreOn(const RectNode& item) {
    GetRect().RebuildLayout();
    const std::optional<Vec3> centre =
        GetNode().LocalToWorld().ToLocal(item.LocalToWorld().Point(item.LocalBounds().Centre()));
    if (centre) ScrollTo(m_Content->LocalPosition.y + GetRect().LocalBounds().Centre().y - centre->y);
    _velocity = 0;
}

void ScrollView::OnFrame() {
    const float seconds = Time::Delta();
    if (!_held) {
        const float wanted = m_Content->LocalPosition.y + _velocity * seconds;
        ScrollTo(wanted);
        const bool hitTheEnd = m_Content->LocalPosition.y != wanted;
        _velocity *= hitTheEnd ? 0 : std::exp(-Friction * seconds);
    } else if (seconds > 0) {
        _velocity = Lerp(_velocity, std::exchange(_dragged, 0.f) / seconds, Clamp01(FollowRate * seconds));
    }
}

bool ScrollView::IsCoasting() const {
    return std::abs(_velocity) > SlowestCoast;
}

void ScrollView::Grab() {
    _held = true;
    _velocity = 0;
    _dragged = 0;
}

void ScrollView::DragBy(float screenPixels) {
    const float distance = -screenPixels / GetNode().GetInParent<Canvas>()->ScaleFactor();
    _dragged += distance;
    ScrollTo(m_Content->LocalPosition.y + distance);
}

void ScrollView::ScrollTo(float offset) {
    m_Content->LocalPosition.y = std::clamp(offset, 0.f, std::max(m_Content->Size().y - GetRect().Size().y, 0.f));
}

}  // namespace Engine
