/*
 * Takes a pooled unit from activation through arrival and fighting to its reset. `ActivateAt`
 * picks the arrival by kind: a hero fades in, a soldier walks a path and jumps into the field, an
 * enemy starts at once. All of them enter the battle through `JoinFight`, and only while combat is
 * running. Death and the end of a wave both lead to `ResetCharacter`, which ends the current life
 * and with it the delays that life owns. `GetComps` has to run before the rest, which uses the
 * sibling pointers unchecked.
 */
#include "game/level/battle/Character.h"

#include "engine/graphics/SpriteLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/CharacterConfigData.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/CharacterBrain.h"
#include "game/level/battle/CharacterEffects.h"
#include "game/level/battle/CharacterEquipper.h"
#include "game/level/battle/CharacterMovement.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/FxManager.h"
#include "game/level/effects/SpriteFade.h"
#include "game/level/flow/CombatManager.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

namespace {

// Also the time before the hero may join the fight.
constexpr float HeroFadeDuration = 1.5f;
constexpr float WaypointPause = 0.5f;
constexpr float JumpDuration = 0.5f;
constexpr float BossDeathDuration = 2;
constexpr int CheerCount = 3;

}  // namespace

// `MainBodySpriteLibrary` is not looked up here, so it has to be assigned separately. The members
// share their types' names, hence the qualified names in the lookups.
void Character::GetComps() {
    Node& node = GetNode();
    CharacterTransform = &node;
    CharacterMovement = node.Get<Telvaro::CharacterMovement>();
    CharacterAnimation = node.Get<Telvaro::CharacterAnimation>();
    CharacterAttack = node.Get<Telvaro::CharacterAttack>();
    CharacterHealth = node.Get<Health>();
    CharacterBrain = node.Get<Telvaro::CharacterBrain>();
    CharacterEffects = node.Get<Telvaro::CharacterEffects>();
    CharacterEquipper = node.Get<Telvaro::CharacterEquipper>();
    m_Collider = node.Get<BoxCollider>();
    m_SpriteFade = node.Get<SpriteFade>();
}

// Not on the first frame, which comes too late for a soldier who leaves his door in the frame that ends the wave.
void Character::OnCreate() {
    CombatManager::Instance->OnAllEnemyDied.Subscribe(this, &Character::CleanUpCharacters);
}

void Character::OnFirstFrame() {
    CharacterHealth->Init(ConfigData->MaxHealth);
    // Subscribed once for the object and not per activation, so a reused unit does not handle one
    // death twice.
    CharacterHealth->OnDeath.Subscribe(this, &Character::OnDeath);
}

bool Character::CanBeTargeted() const {
    return CharacterHealth->IsAlive() && CharacterBrain->IsEnabled();
}

bool Character::IsFriendly() const {
    return ConfigData->IsFriendly;
}

void Character::ChangeDressUp(const SpriteLibraryAsset* newDress) {
    MainBodySpriteLibrary->m_Asset = newDress;
    MainBodySpriteLibrary->RefreshResolvers();
}

void Character::ActivateAt(std::span<const Vec2> positions) {
    if (positions.empty()) return;

    GetNode().SetActive(true);
    _isActive = true;
    // A reused unit may have died in its last life, and the reset leaves its health as it was.
    CharacterHealth->Init(ConfigData->MaxHealth);

    // Tested before friendliness, so a special character never takes the soldier's walk.
    if (ConfigData->SpecialCharacterType != SpecialCharacterType::None) {
        ArriveAsHero(positions.front());
    } else if (IsFriendly()) {
        WalkAsSoldier(positions);
    } else if (CombatManager::Instance->IsCombatRunning) {
        GetNode().SetPosition(Vec3(positions.front(), 0));
        JoinFight();
    }
}

void Character::ArriveAsHero(Vec2 position) {
    GetNode().SetPosition(Vec3(position, 0));
    GetNode().SetScale(1);
    m_SpriteFade->ToggleFade(true, HeroFadeDuration);
    Tween::Delay(*_life, HeroFadeDuration, [this] {
        // Combat may have ended during the fade, so it is checked again here.
        if (CombatManager::Instance->IsCombatRunning) JoinFight();
    });
}

void Character::WalkAsSoldier(std::span<const Vec2> path) {
    GetNode().SetScale(0);
    Tween::Scale(GetNode(), 1, 0.25f);
    CharacterMovement->SetWaypoints(path, true);
    CharacterMovement->OnWaypointReached.Subscribe(this, &Character::OnWaypointReach);
    CharacterMovement->OnWaypointCycleEnd.Subscribe(this, &Character::OnWaypointCycleEnd);
    StartMovingAfter(0.2f);
}

void Character::StartMovingAfter(float seconds) {
    // Kept in a member so that the end of a wave can cancel it while the unit's life goes on.
    _pendingStart = Tween::Delay(*_life, seconds, [this] { CharacterMovement->StartMoving(); });
}

void Character::OnWaypointReach(int index) {
    // The path's first point causes no pause; every later one stops the soldier for
    // `WaypointPause`.
    if (index == 0) return;

    Tween::PunchScale(GetNode(), Vec3(0.25f), 0.25f);
    CharacterMovement->Halt(true);
    StartMovingAfter(WaypointPause);
}

void Character::OnWaypointCycleEnd() {
    const float x = GetNode().Position().x;
    Vec3 landing;
    landing.y = Random::Range(-1.5f, -1.f);
    landing.x = Random::Range(x - 0.25f, x - 0.1f);
    // A soldier with a door lands at the height that belongs to it, and the random height serves
    // the others. From x = 5 he lands between 4.75 and 4.9.
    if (LoadoutIndex >= 0) landing.y = CombatManager::Instance->GetCombatPositionY(LoadoutIndex);

    AudioManager::Play(ConfigData->JumpSound);
    Tween::Position(GetNode(), landing, JumpDuration).Eased(Ease::InBack).OnComplete([this] {
        // The wave can end during the jump; then he gets no buffs and stays off the combat lists.
        if (!CombatManager::Instance->IsCombatRunning) return;
        CharacterEquipper->ApplyBuffs();
        JoinFight();
    });
}

// Adds the unit without looking for an earlier entry, so it must run at most once per life.
void Character::JoinFight() {
    CharacterBrain->Activate();
    CharacterMovement->StartMoving();
    CombatManager& combat = *CombatManager::Instance;
    (IsFriendly() ? combat.ActivePlayerCharacters : combat.ActiveEnemyCharacters).push_back(this);
}

void Character::StopActing() {
    CharacterBrain->Deactivate();
    CharacterMovement->Halt(false);
    CharacterAttack->StopAttacking();
}

void Character::Poof() const {
    FxManager::Instance->PlayPoofExplosion(GetNode().Position(), ConfigData->PoofParticleColor);
}

void Character::OnDeath() {
    // Comes before any reset, while `LoadoutIndex` still holds the unit's door.
    CombatManager::Instance->RegisterCharacterDiminish(*this);
    AudioManager::Play(ConfigData->DeathSound);
    StopActing();
    // A boss stays visible for its death animation, but its collider is already off. The reset
    // switches it on again.
    m_Collider->SetEnabled(false);

    if (ConfigData->IsBoss) {
        CharacterAnimation->Die();
        Tween::Delay(*_life, BossDeathDuration, [this] { ResetCharacter(); });
        return;
    }
    ResetCharacter();
    // Works after the reset because that does not move the node.
    if (ConfigData->HasPoofParticle) Poof();
}

void Character::CleanUpCharacters() {
    // Each unit hears this event, so enemies and units waiting in the pool drop out here.
    if (!_isActive || !IsFriendly()) return;

    // Without this, a soldier pausing at a waypoint would walk off in the middle of his cheer.
    _pendingStart.Stop();
    CharacterMovement->Halt(false);
    // The wait is drawn once and used for all three jumps, so the cheer takes 1.5 to 3 seconds
    // before the unit vanishes.
    Sequence::Create(*_life)
        .Call([this] { CharacterAnimation->Jump(); })
        .Wait(Random::Range(0.5f, 1.f))
        .Cycles(CheerCount)
        .OnComplete([this] {
            AudioManager::Play(ConfigData->PopSound);
            Poof();
            ResetCharacter();
        });
}

void Character::ResetCharacter() {
    // Makes a second reset in the same life do nothing.
    if (!_isActive) return;

    _isActive = false;
    // Replaces the owner object, so the old life's delays and cheer cannot reach the next one.
    _life.emplace();
    // Scale and jump tweens belong to the node and not to `_life`, so they are stopped separately.
    Tween::StopAll(GetNode());
    GetNode().SetActive(false);
    GetNode().SetScale(1);
    m_Collider->SetEnabled(true);
    LoadoutIndex = -1;

    StopActing();
    CharacterMovement->ClearWaypoints();
    CharacterAttack->ResetAttack();
    CharacterEffects->ResetEffects();
    // Only ordinary soldiers give up their gear; heroes and enemies keep theirs.
    if (IsFriendly() && ConfigData->SpecialCharacterType == SpecialCharacterType::None) CharacterEquipper->UnequipAll();
}

void Character::HideFromScene() {
    // Moves the unit far off as well as deactivating it, but leaves `_isActive` unchanged.
    GetNode().SetPosition(Vec3(100));
    GetNode().SetActive(false);
}

}  // namespace Telvaro
