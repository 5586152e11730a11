#include "game/level/effects/CurveMovement.h"

namespace Telvaro {

void CurveMovement::Init(Vec3 startPos, Vec3 endPos, float midPercent1, float midPercent2, float curveStrength,
                         bool curveTowardsTop) {
    const Vec3 bend{0, curveTowardsTop ? curveStrength : -curveStrength, 0};
    _start = startPos;
    _dest = endPos;
    _mid1 = Engine::Lerp(startPos, endPos, midPercent1) + bend;
    _mid2 = Engine::Lerp(startPos, endPos, midPercent2) + bend;
}

Vec3 CurveMovement::GetPositionInBezierCurve(float percent) const {
    const float t = percent;
    const float rest = 1 - t;
    return rest * rest * rest * _start + 3 * rest * rest * t * _mid1 + 3 * rest * t * t * _mid2 + t * t * t * _dest;
}

}  // namespace Telvaro
