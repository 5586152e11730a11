/*
 * Runs a unit's attack as a repeating cycle. AttackIfPossible enables the component; OnFrame then
 * counts a timer down and starts a blow each time it has run out with the target in reach, or else
 * hands control back to the movement. A blow passes from PrepareAttack through Attack to
 * DeliverBlow with waits between, so much can change before it lands. Damage, reach and timing
 * start from the config in ResetAttack and are then altered by gear.
 */
#include "game/level/battle/CharacterAttack.h"

#include <algorithm>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/CharacterConfigData.h"
#include "game/data/GearDataSo.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/level/battle/CharacterBrain.h"
#include "game/level/battle/CharacterMovement.h"
#include "game/level/battle/Health.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/effects/AreaDamage.h"
#include "game/level/effects/CamShake.h"
#include "game/level/effects/FxManager.h"
#include "game/level/effects/LeviathanAxe.h"
#include "game/level/effects/Projectile.h"
#include "game/level/effects/ProjectilePool.h"
#include "game/level/flow/CombatManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

namespace {

constexpr float FirstAttackDelay = 0.1f;
constexpr float ShortestCooldown = 0.5f;
// Shared by the second shell and its sound, so that both come at the same moment.
constexpr float SecondShellDelay = 0.15f;
constexpr float ReloadDelay = 0.6f;

}  // namespace

void CharacterAttack::GetComps() {
    m_Character = GetNode().Get<Character>();
    m_Brain = GetNode().Get<CharacterBrain>();
    m_Animation = GetNode().Get<CharacterAnimation>();
    m_Health = GetNode().Get<Health>();
}

void CharacterAttack::OnCreate() {
    SetEnabled(false);
    _configData = m_Character->ConfigData;
    ResetAttack();
}

// Must run before gear is applied again, since SetNewWeapon and IncreaseDamage add to _damage and
// would otherwise pile up from one use to the next.
void CharacterAttack::ResetAttack() {
    _attackTimer = 0;
    _blockTargetChecking = false;
    _damage = _configData->BaseDamage;
    _attackType = _configData->AttackType;
    _attackDistanceSqr = _configData->AttackDistance * _configData->AttackDistance;
    _attackAnimDelay = _configData->AttackAnimDelay;
    _cooldown = _configData->AttackCooldown;
    if (m_WeaponRenderer) m_WeaponRenderer->m_Color.a = 1;
}

// Damage is added to what the unit has, so 10 and a buff of 4 give 14. The other values are
// replaced, including a cooldown that DecreaseCooldown has shortened.
void CharacterAttack::SetNewWeapon(const GearDataSo& gearData, int level) {
    _damage += gearData.GetBuffByLevel(level);
    _attackType = gearData.AttackType;
    _attackDistanceSqr = gearData.AttackDistance * gearData.AttackDistance;
    _attackAnimDelay = gearData.AttackAnimDelay;
    _cooldown = gearData.AttackCooldown;
}

// The result is held at half a second or more: 1.2 less 0.9 would be 0.3, and becomes 0.5.
void CharacterAttack::DecreaseCooldown(float amount) {
    _cooldown = std::max(_cooldown - amount, ShortestCooldown);
}

bool CharacterAttack::AttackIfPossible() {
    if (!CheckTarget()) return false;
    StartAttacking();
    return true;
}

void CharacterAttack::StartAttacking() {
    _attackTimer = FirstAttackDelay;
    SetEnabled(true);
}

void CharacterAttack::StopAttacking() {
    _attackTimer = 0;
    SetEnabled(false);
}

void CharacterAttack::OnFrame() {
    if (!CombatManager::Instance->IsCombatRunning) return;

    // The target is not checked while the timer runs, so a unit whose target walks away stands
    // until the cooldown is over.
    if (_attackTimer > 0) {
        _attackTimer -= Time::Delta();
    } else if (_blockTargetChecking || CheckTarget()) {
        PrepareAttack();
        _attackTimer = _cooldown;
    } else {
        // The movement switched itself off when the attack began, so it must be started again here
        // or the unit would stay where it is.
        StopAttacking();
        m_Character->CharacterMovement->StartMoving();
    }
}

bool CharacterAttack::CheckTarget() {
    if (!m_Brain->HasValidTarget()) return false;

    const Vec3 position = m_Brain->Target->GetNode().Position();
    // Both sides are squared, which saves a root. A reach of 3 is kept as 9: a target 2 across and
    // 2 up (8) is in reach, one 3 across and 1 up (10) is not.
    if (Engine::SquaredLength(position - GetNode().Position()) > _attackDistanceSqr) return false;
    _targetPosition = position;
    return true;
}

// Asked when a blow lands rather than when it starts, as either unit may have died, or the brain
// may have changed or dropped its target, during the wind-up.
bool CharacterAttack::IsAttackClear() const {
    return m_Brain->Target && CombatManager::Instance->IsCombatRunning && m_Health->IsAlive() &&
           m_Brain->Target->CharacterHealth->IsAlive();
}

void CharacterAttack::PrepareAttack() {
    const Vec3 direction = Engine::Normalized(_targetPosition - GetNode().Position());
    m_Character->CharacterMovement->ChangeXScale(direction.x);
    if (_configData->SpecialCharacterType == SpecialCharacterType::Grimholt && m_WeaponTransform) {
        AimWeapon(direction);
    } else {
        Attack();
    }
}

void CharacterAttack::AimWeapon(Vec3 direction) {
    // A unit that faces left is mirrored, weapon and all, so the angle is always taken to the right.
    const float angle = Engine::ToDegrees(std::atan2(direction.y, std::abs(direction.x)));
    // Attack waits for the turn to end, so the blow comes a quarter of a second plus
    // _attackAnimDelay after PrepareAttack, while the cooldown is already running.
    Tween::LocalRotation(*m_WeaponTransform, {0, 0, angle}, 0.25f).OnComplete([this] { Attack(); });
}

void CharacterAttack::Attack() {
    m_Animation->Attack(_configData->HasSpecialAttack);
    Delay(_attackAnimDelay, [this] { DeliverBlow(); });
}

void CharacterAttack::DeliverBlow() {
    PlayBlowEffects();
    // The enum's numbers decide the delivery: 11 to 19 strike, above 20 shoot, and the rest, 10
    // and 20 included, deal nothing. A new attack type needs a number in the right range.
    const int kind = static_cast<int>(_attackType);
    if (kind > 10 && kind < 20) Strike();
    if (kind > 20 && IsAttackClear()) Shoot();
    _blockTargetChecking = false;
}

void CharacterAttack::PlayBlowEffects() {
    if (_configData->HasSpecialAttack) {
        CamShake::Shake(0.5f, 0.5f);
        HapticManager::Play(1);
        FxManager::Instance->PlayRedLaserExplosion(GetNode().TransformPoint(_configData->EffectPosition));
    } else if (_configData->SpecialCharacterType == SpecialCharacterType::Grimholt) {
        AudioManager::Play(_configData->ShootSound);
        if (m_MuzzleFlash) m_MuzzleFlash->Play();
        Delay(SecondShellDelay, [this] { AudioManager::Play(_configData->ShootSound); });
        Delay(ReloadDelay, [this] { AudioManager::Play(_configData->ReloadSound); });
    }
}

void CharacterAttack::Strike() {
    AudioManager::Play(_configData->MeleeHitSound);
    if (_attackType == AttackType::MeleeAoe) {
        const Vec2 centre = GetNode().TransformPoint(_configData->HitPosition);
        const bool friendly = m_Character->IsFriendly();
        DealAreaDamage(centre, _configData->AoeRadius, UnitLayers::OpponentsOf(friendly), _damage, friendly);
    } else if (IsAttackClear()) {
        m_Brain->Target->CharacterHealth->TakeDamage(_damage);
    }
}

void CharacterAttack::Shoot() {
    switch (_attackType) {
        case AttackType::Arrow: Launch(ProjectilePool::GetArrow()); break;
        case AttackType::BlackSkullOrb: Launch(ProjectilePool::GetBlackSkullOrb()); break;
        case AttackType::Fireball: Launch(ProjectilePool::GetFireball()); break;
        case AttackType::SkullOrb: Launch(ProjectilePool::GetSkullOrb()); break;
        case AttackType::RangedDagger:
            Launch(ProjectilePool::GetDagger());
            HideThrownWeapon();
            break;
        case AttackType::RangedAxe:
            Launch(ProjectilePool::GetAxe());
            HideThrownWeapon();
            break;
        case AttackType::ShotgunShell:
            FireShell();
            Delay(SecondShellDelay, [this] { FireShell(); });
            break;
        case AttackType::LeviathanAxe: ThrowReturningAxe(); break;
        default: break;
    }
}

// Reads the target unchecked, which relies on DeliverBlow having asked IsAttackClear just before.
void CharacterAttack::Launch(Projectile* projectile) {
    if (projectile) projectile->Activate(GetNode().Position(), *m_Brain->Target, _damage, m_Character->IsFriendly());
}

// Also runs after a delay, when the target may be gone, hence its own null check. Each shell
// carries half the damage in whole numbers: 7 becomes 3 and 3.
void CharacterAttack::FireShell() {
    if (!m_Brain->Target) return;

    const Node& muzzle = m_MuzzleFlash ? m_MuzzleFlash->GetNode() : GetNode();
    if (Projectile* shell = ProjectilePool::GetShotgunShell()) {
        shell->Activate(muzzle.Position(), *m_Brain->Target, _damage / 2, m_Character->IsFriendly());
    }
}

void CharacterAttack::ThrowReturningAxe() {
    LeviathanAxe* axe = ProjectilePool::GetLeviathanAxe();
    if (!axe) return;

    axe->Activate(GetNode().Position(), m_Brain->Target->GetNode().Position(), _damage, *this);
    // No timer brings this weapon back as in HideThrownWeapon; it stays hidden until
    // MakeWeaponVisible is called on this component, which the axe was given.
    if (m_WeaponRenderer) m_WeaponRenderer->SetEnabled(false);
}

void CharacterAttack::HideThrownWeapon() {
    if (!m_WeaponRenderer) return;

    m_WeaponRenderer->SetEnabled(false);
    Delay(0.5f, [this] {
        MakeWeaponVisible();
        m_WeaponRenderer->m_Color.a = 0;
        Tween::Alpha(*m_WeaponRenderer, 1, 0.25f);
    });
}

void CharacterAttack::MakeWeaponVisible() {
    if (m_WeaponRenderer) m_WeaponRenderer->SetEnabled(true);
}

}  // namespace Telvaro
