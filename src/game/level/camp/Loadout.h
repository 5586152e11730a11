#pragma once

#include <string>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
struct CharacterConfigData;
class Gear;
class GearCell;
class LoadoutToolTip;
class SpriteProgress;
enum class BuffType;

/// One door of the camp with its cells. Once open, it sends its kind of soldier through them all night.
class Loadout : public Component {
public:
    bool IsLocked = true;
    LoadoutToolTip* ToolTip = nullptr;

    Vec3 m_SpawnPosOffset;
    float m_SpawnDelay = 0;
    SpriteRenderer* m_DoorSprite = nullptr;
    SpriteRenderer* m_DoorLockIcon = nullptr;
    Label* m_DayUnlockText = nullptr;
    SpriteProgress* m_ProgressImage = nullptr;
    ParticleSystem* m_Particle = nullptr;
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
    /// A quick player presses Battle before the door has opened.
    void OpenAfterDark();
    void OnPreBattleEnd();
    void OnPreBattleStart();
    void SpawnCharacter();
    void SendSoldier();
    void PlanPath();

    /// Read once: the stored number has moved on by the time that a level's last wave opens a door.
    int _levelNumber = 1;
    bool _isNight = false;
    float _currentDelay = 0;
    float _spawnTimer = 0;
    Character* _character = nullptr;
    int _spawnCount = 0;
    Sequence _doorSequence;
    std::vector<Vec2> _path;
};

}  // namespace Telvaro
