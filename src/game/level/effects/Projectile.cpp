/*
 * Moves a reusable shot along a curve fixed at launch, then deals its damage, plays its effect and
 * switches itself off. The node follows the ground path while the child body carries the height
 * and the rotation. Speed, curve, sounds and area come from data looked up by type at creation,
 * which must precede the first launch.
 */
#include "game/level/effects/Projectile.h"

#include "game/level/battle/Character.h"
#include "game/level/battle/Health.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/effects/AreaDamage.h"
#include "game/level/effects/CurveMovement.h"
#include "game/level/effects/FxManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

void Projectile::Activate(Vec3 position, Character& target, int damage, bool isFriendly) {
    _percent = 0;
    _damage = damage;
    _isFriendly = isFriendly;
    _target = &target;
    // Remembers the life that the target is in now, so that a unit that falls and returns is not
    // taken for the one aimed at.
    _targetLife = target.CurrentLife().GetLifetime();
    GetNode().SetPosition(position);
    m_Body->LocalPosition.y = m_LaunchHeight;
    ChoosePath(position, target.GetNode().Position());
    // It may be drawn before its first step, and must not point the way of its last flight.
    TurnAlong(m_CurveMovement->GetPositionInBezierCurve(0.01f) - position);

    AudioManager::Play(_data->LaunchSound);
    SetEnabled(true);
    GetNode().SetActive(true);
}

void Projectile::OnCreate() {
    _data = m_Properties->GetData(m_Type);
    ResetEverything();
}

void Projectile::OnFrame() {
    // Tested before the step, so the hit comes on the frame after the shot is drawn at its end.
    if (CurveMovement::HasArrived(_percent)) {
        DealDamage();
        PlayExplosionParticle();
        ResetEverything();
        return;
    }
    _percent += _data->Speed * Time::Delta();
    const Vec3 next = m_CurveMovement->GetPositionInBezierCurve(_percent);
    // Needs the old position, so the turn has to come before the move.
    TurnAlong(next - GetNode().Position());
    GetNode().SetPosition(next);
    // From a launch height of 1 to a hit height of 0.5, the body is at 0.75 halfway.
    m_Body->LocalPosition.y = Engine::Lerp(m_LaunchHeight, m_HitHeight, _percent);
}

void Projectile::ChoosePath(Vec3 from, Vec3 to) {
    constexpr float LeastCurve = 0.05f;
    // A strength below 0.05, or data that allows neither direction, gives a straight path.
    const bool curves = _data->CurveStrength >= LeastCurve && (_data->HasUpwardCurve || _data->HasDownwardCurve);
    const bool hasChoice = curves && _data->HasUpwardCurve && _data->HasDownwardCurve;
    // With both directions allowed the draw decides; otherwise the upward flag does, and false
    // means down.
    const bool upward = hasChoice ? Random::Range(0, 2) == 1 : _data->HasUpwardCurve;
    m_CurveMovement->Init(from, to, _data->CurveMidPos1, _data->CurveMidPos2, curves ? _data->CurveStrength : 0,
                          upward);
}

void Projectile::TurnAlong(Vec3 step) {
    if (!_data->RotateTowardsDirection) return;
    const Vec3 direction = Engine::Normalized(step);
    // A step straight up gives 90 degrees. One straight left gives 180, which alone would turn the
    // picture upside down.
    m_Body->LocalAngles.z = Engine::ToDegrees(std::atan2(direction.y, direction.x));
    // Keeps a skull that flies left the right way up.
    m_Body->LocalScale.y = direction.x < 0 ? -1 : 1;
}

void Projectile::DealDamage() {
    AudioManager::Play(_data->HitSound);
    // An area hit searches around the landing point and ignores the original target. A single hit
    // goes straight to the target without checking distance, but needs running combat, the same
    // life as at launch and a unit that can be targeted.
    if (_data->IsAoe) {
        DealAreaDamage(GetNode().Position(), _data->AoeRadius, UnitLayers::OpponentsOf(_isFriendly), _damage,
                       _isFriendly);
    } else if (CombatManager::Instance->IsCombatRunning && _targetLife.IsAlive() && _target->CanBeTargeted()) {
        _target->CharacterHealth->TakeDamage(_damage);
    }
}

void Projectile::PlayExplosionParticle() {
    if (m_Type == ProjectileType::Fireball) FxManager::Instance->PlayFireballExplosion(GetNode().Position());
}

void Projectile::ResetEverything() {
    _percent = 0;
    SetEnabled(false);
    // Turns the node off as well, which hides the shot until Activate switches both back on.
    GetNode().SetActive(false);
}

}  // namespace Telvaro
