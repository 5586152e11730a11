#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The cubic path along which something flies.
class CurveMovement : public Component {
public:
    /// The two control points lie at the given shares of the straight line, `curveStrength` above or below it.
    void Init(Vec3 startPos, Vec3 endPos, float midPercent1, float midPercent2, float curveStrength,
              bool curveTowardsTop);
    /// Above 1 the curve carries on past its end.
    Vec3 GetPositionInBezierCurve(float percent) const;

    /// Whether a flight that has got this far counts as there.
    static bool HasArrived(float percent) { return percent > 0.99f; }

private:
    Vec3 MidPoint(float percent) const;

    Vec3 _start;
    Vec3 _dest;
    Vec3 _mid1;
    Vec3 _mid2;
    float _curveStrength = 0;
    bool _curveTowardsTop = true;
};

}  // namespace Telvaro
