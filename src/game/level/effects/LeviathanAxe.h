#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class AutoRotator;
class CharacterAttack;
class CurveMovement;

/// Vorstag's axe, which flies out to a point and back and hurts every enemy that it touches on either leg.
class LeviathanAxe : public Component {
public:
    /// Legs per second.
    float m_Speed = 1;
    /// The least and the greatest bend of a leg.
    Vec2 m_CurveStrengthRange;
    AutoRotator* m_AutoRotator = nullptr;
    CurveMovement* m_CurveMovement = nullptr;
    BoxCollider* m_Trigger = nullptr;

    /// The thrower's weapon is shown again when the axe is back at `position`.
    void Activate(Vec3 position, Vec3 targetPosition, int damage, CharacterAttack& attack);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(BoxCollider& other);
    void StartLeg(Vec3 from, Vec3 to, bool upward);

    CharacterAttack* _attack = nullptr;
    Vec3 _starPos;
    Vec3 _targetPos;
    float _percent = 0;
    int _traverseCount = 0;
    int _damage = 0;
};

}  // namespace Telvaro
