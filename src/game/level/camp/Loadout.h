#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Telvaro {

class Character;
class CharacterConfigData;
class Gear;
class GearCell;
class LoadoutToolTip;
class SpriteProgress;
enum class BuffType;

/// One door of the camp with its cells. Once open, it sends its kind of soldier through them all night.
class Loadout : public Engine::Component {
public:
    bool IsLocked = true;
    LoadoutToolTip* ToolTip = nullptr;

    Engine::Vec3 m_SpawnPosOffset;
    float m_SpawnDelay = 0;
    Engine::SpriteRenderer* m_DoorSprite = nullptr;
    Engine::SpriteRenderer* m_DoorLockIcon = nullptr;
    Engine::Label* m_DayUnlockText = nullptr;
    SpriteProgress* m_ProgressImage = nullptr;
    Engine::ParticleSystem* m_Particle = nullptr;
    /// Caps the soldiers of the whole level.
    bool m_HasSpawnCount = false;
    int m_SpawnCount = 0;
    /// Offense, Defense and Special, gathered from the children.
    std::vector<GearCell*> m_Cells;
    const CharacterConfigData* m_CharacterConfigData = nullptr;

    void Unlock();

    /// The totals count a booster as a percentage.
    int GetAttackStatTotal() const;
    int GetHealthStatTotal() const;
    int GetRawAttack() const;
    int GetRawHealth() const;
    const std::vector<GearCell*>& GetGearCells() const { return m_Cells; }
    /// The piece in the cell for this buff type, or null.
    const Gear* GetGear(BuffType cell) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Configure();
    std::string GetKey() const;
    void OnPreBattleEnd();
    void OnPreBattleStart();
    void SpawnCharacter();
    void SendSoldier();
    void PlanPath();

    /// Read once: the stored number has moved on by the time that a level's last wave opens a door.
    int _levelNumber = 1;
    float _currentDelay = 0;
    float _spawnTimer = 0;
    Character* _character = nullptr;
    int _spawnCount = 0;
    Engine::Sequence _doorSequence;
    std::vector<Engine::Vec2> _path;
};

}  // namespace Telvaro
