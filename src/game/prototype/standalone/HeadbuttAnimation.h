#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class CharacterAttack;
class Health;

/// A headbutt: the body tilts back, swings forward into the hit and returns. Angles are in degrees.
class HeadbuttAnimation : public Component {
public:
    Node* m_BodyTransform = nullptr;
    /// May be absent.
    CharacterAttack* m_CharacterAttack = nullptr;
    Vec3 m_TiltBackAngle;
    Vec3 m_TiltForwardAngle;
    float m_TiltBackDuration = 0;
    float m_TiltForwardDuration = 0;
    float m_ReturnDuration = 0;
    Ease m_TiltBackEase = Ease::OutQuad;
    Ease m_TiltForwardEase = Ease::OutQuad;
    Ease m_ReturnEase = Ease::OutQuad;

    /// The hit lands only if both are alive by then. A headbutt that is under way is finished first.
    void GoForIt(Health& targetHealth, Health& myHealth, int damage);

private:
    Sequence _sequence;
};

}  // namespace Telvaro
