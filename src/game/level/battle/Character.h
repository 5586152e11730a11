#pragma once

#include <optional>
#include <span>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class CharacterAnimation;
class CharacterAttack;
class CharacterBrain;
class CharacterEffects;
class CharacterEquipper;
class CharacterMovement;
class Health;
class SpriteFade;
struct CharacterConfigData;

/// The life cycle of one pooled unit: a soldier, a hero, an enemy or a boss. Its sibling parts do the rest.
class Character : public Component {
public:
    const CharacterConfigData* ConfigData = nullptr;
    /// The door that this soldier came from, or -1.
    int LoadoutIndex = -1;
    Telvaro::CharacterMovement* CharacterMovement = nullptr;
    Telvaro::CharacterAnimation* CharacterAnimation = nullptr;
    Node* CharacterTransform = nullptr;
    Telvaro::CharacterAttack* CharacterAttack = nullptr;
    Health* CharacterHealth = nullptr;
    Telvaro::CharacterBrain* CharacterBrain = nullptr;
    Telvaro::CharacterEffects* CharacterEffects = nullptr;
    SpriteLibrary* MainBodySpriteLibrary = nullptr;
    Telvaro::CharacterEquipper* CharacterEquipper = nullptr;
    BoxCollider* m_Collider = nullptr;
    SpriteFade* m_SpriteFade = nullptr;

    void GetComps();

    /// Brings the unit into play. A soldier walks the whole path; the other kinds appear on its first point.
    void ActivateAt(std::span<const Vec2> positions);
    /// Takes the unit out of play and readies it for reuse. It neither delists it nor restores its health.
    void ResetCharacter();
    void HideFromScene();
    void ChangeDressUp(const SpriteLibraryAsset* newDress);
    void SaveLoadoutIndex(int index) { LoadoutIndex = index; }

    bool CanBeTargeted() const;
    bool IsFriendly() const;
    /// True from activation until the next reset.
    bool IsInPlay() const { return _isActive; }
    /// Ends at the next reset. Make it the owner of any delay that must not reach the unit's next life.
    const Engine::Object& CurrentLife() const { return *_life; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ArriveAsHero(Vec2 position);
    void WalkAsSoldier(std::span<const Vec2> path);
    void JoinFight();
    void StopActing();
    void StartMovingAfter(float seconds);
    void Poof() const;

    void OnWaypointReach(int index);
    void OnWaypointCycleEnd();
    void OnDeath();
    void CleanUpCharacters();

    bool _isActive = false;
    std::optional<Engine::Object> _life{std::in_place};
    Tween _pendingStart;
};

}  // namespace Telvaro
