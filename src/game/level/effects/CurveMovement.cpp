/*
 * Keeps the four points of a cubic Bezier curve and evaluates it for any share of the way. Init
 * has to run before a position is asked for.
 */
#include "game/level/effects/CurveMovement.h"

namespace Telvaro {

void CurveMovement::Init(Vec3 startPos, Vec3 endPos, float midPercent1, float midPercent2, float curveStrength,
                         bool curveTowardsTop) {
    _start = startPos;
    _dest = endPos;
    _curveStrength = curveStrength;
    _curveTowardsTop = curveTowardsTop;
    // MidPoint reads the fields set above, so they must be assigned first.
    _mid1 = MidPoint(midPercent1);
    _mid2 = MidPoint(midPercent2);
}

Vec3 CurveMovement::MidPoint(float percent) const {
    const Vec3 side{0, _curveTowardsTop ? 1.f : -1.f, 0};
    // From (0, 0) to (10, 0), share 0.4 and strength 2 give (4, 2), or (4, -2) when bending down.
    return Engine::Lerp(_start, _dest, percent) + side * _curveStrength;
}

Vec3 CurveMovement::GetPositionInBezierCurve(float percent) const {
    const float t = percent;
    const float rest = 1 - t;
    return rest * rest * rest * _start + 3 * rest * rest * t * _mid1 + 3 * rest * t * t * _mid2 + t * t * t * _dest;
}

}  // namespace Telvaro
