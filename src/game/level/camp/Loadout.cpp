/*
 * Runs a door of the camp, whose place among its siblings picks its troop and its save key. The
 * stored flag decides in Configure() whether the door is locked, and Unlock() writes that flag and
 * configures again once the door has gone. During combat OnFrame() runs the spawn timer down, then
 * SpawnCharacter() and SendSoldier() put a soldier on a path through the filled cells to the
 * fence. The timer is refilled only when a soldier really leaves. The stat totals are worked out
 * from the troop and the cells on request.
 */
#include "game/level/camp/Loadout.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "game/data/CharacterConfigData.h"
#include "game/data/GearDataSo.h"
#include "game/data/WaveProgressionData.h"
#include "game/foundation/Stored.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/LoadoutToolTip.h"
#include "game/level/camp/SpriteProgress.h"
#include "game/level/effects/FxManager.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

namespace {

constexpr Color LockedDoorColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float MinSpawnGap = 1;
constexpr float RetryDelay = 0.5f;

// The gear's buff is added first, and a matching booster then takes its percentage of that sum,
// rounded up. With base 10, gear 5 and a booster of 25, the sum is 15, the share 3.75 becomes 4,
// and the result is 19. A booster for the other stat changes nothing.
int Total(int base, const Gear* gear, const Gear* special, GearType booster) {
    const int value = base + (gear ? gear->GetBuffAmount() : 0);
    if (!special || special->GearType != booster) return value;
    return value + static_cast<int>(std::ceil(static_cast<float>(value * special->GetBuffAmount()) / 100));
}

}  // namespace

void Loadout::OnCreate() {
    _levelNumber = Stored::LevelNumber();
    const auto& troops = ProgressionManager::Instance->GetCurrentWave().FriendlyTroopList;
    const int index = GetNode().SiblingIndex();
    if (index < std::ssize(troops)) {
        m_CharacterConfigData = troops[index];
    } else {
        // The door then keeps a null troop: its raw stats read 0 and SendSoldier() sends nobody.
        Engine::Log::Error("The level names no troop for door {}", index);
    }
    // Needs `_levelNumber` set, as the save key is built from it.
    Configure();
}

void Loadout::OnFirstFrame() {
    if (m_CharacterConfigData) m_ProgressImage->SyncSprite(m_CharacterConfigData->m_SpriteIcon);
    GameManager::Instance->OnPreBattleEnd.Subscribe(this, &Loadout::OnPreBattleEnd);
    GameManager::Instance->OnPreBattleStart.Subscribe(this, &Loadout::OnPreBattleStart);
}

void Loadout::Configure() {
    m_Cells = GetNode().GetAllInChildren<GearCell>();
    ToolTip = GetNode().GetInChildren<LoadoutToolTip>();
    m_DoorSprite->m_Color = Colors::White;

    const int index = GetNode().SiblingIndex();
    // The first door is open from the start, so its flag is written before it is read.
    if (index == 0) Engine::GetStore().SetInt(GetKey(), 1);
    IsLocked = Engine::GetStore().GetInt(GetKey()) == 0;

    m_DoorSprite->GetNode().SetActive(IsLocked);
    m_ProgressImage->GetNode().SetActive(!IsLocked);
    for (GearCell* cell : m_Cells) {
        cell->ToggleCollider(!IsLocked);
        cell->ShowInfo();
    }
    if (!IsLocked) return;

    const int openingWave = ProgressionManager::Instance->GetCurrentWave().FindDoorIndex(index);
    m_DoorLockIcon->GetNode().SetActive(openingWave >= 0);
    if (openingWave < 0) return;
    m_DoorSprite->m_Color = LockedDoorColor;
    // The found index is shifted by two, so index 0 reads "DAY 2".
    m_DayUnlockText->m_Text = fmt::format("DAY\n{}", openingWave + 2);
}

std::string Loadout::GetKey() const {
    return fmt::format("lvl_{}_load_id_{}", _levelNumber, GetNode().SiblingIndex());
}

void Loadout::Unlock() {
    // Saved before the animation, so the door stays unlocked if the level is left midway.
    // `IsLocked` itself changes only when Configure() runs at the end.
    Engine::GetStore().SetInt(GetKey(), 1);
    HapticManager::Play(1);
    Node& door = m_DoorSprite->GetNode();
    NewSequence()
        .Then(Tween::ShakeScale(door, Vec3(0.1f), 0.4f))
        .Then(Tween::Scale(door, 0, 0.25f).Eased(Ease::InSine))
        .Wait(0.1f)
        .Call([this] {
            FxManager::Instance->PlayItemSparkleParticle(GetNode().Position());
            Configure();
            // OnPreBattleEnd() skipped the particles while the door was locked, and Configure()
            // has just shown the cells' info again, so both are put right here.
            if (_isNight) OpenAfterDark();
        });
}

void Loadout::OpenAfterDark() {
    m_Particle->Play();
    for (GearCell* cell : m_Cells) cell->HideInfo();
}

// The end of the pre-battle phase is nightfall, and its start is the new day.
void Loadout::OnPreBattleEnd() {
    _isNight = true;
    if (!IsLocked) m_Particle->Play();
    m_ProgressImage->SetProgress(0);
    // Set for a locked door too, so one that opens during the night starts with a full delay.
    _currentDelay = _spawnTimer = m_SpawnDelay;
    m_DoorSprite->m_Color = Colors::White;
    m_DoorLockIcon->m_Color.a = 0;
    m_DayUnlockText->m_Color.a = 0;
}

void Loadout::OnPreBattleStart() {
    _isNight = false;
    if (!IsLocked) m_Particle->Stop();
    m_ProgressImage->SetProgress(1);
    m_DoorSprite->m_Color = IsLocked ? LockedDoorColor : Colors::White;
    m_DoorLockIcon->m_Color.a = 1;
    m_DayUnlockText->m_Color.a = 1;
}

void Loadout::OnFrame() {
    const bool isCapped = m_HasSpawnCount && _spawnCount >= m_SpawnCount;
    if (IsLocked || isCapped || !CombatManager::Instance->IsCombatRunning) return;

    if (_spawnTimer > 0) {
        _spawnTimer -= Time::Delta();
        // With a delay of 4 and 1 second left, the picture is filled to 0.75.
        m_ProgressImage->SetProgress(1 - _spawnTimer / _currentDelay);
    } else {
        SpawnCharacter();
    }
}

void Loadout::SpawnCharacter() {
    if (_doorSequence.IsAlive()) {
        // The last attempt is still within its gap of one second. The short wait is measured
        // against the full delay, so with a delay of 4 the picture drops back to 0.875.
        _spawnTimer = RetryDelay;
    } else {
        // The trailing wait keeps the sequence alive, which is what holds two attempts apart.
        _doorSequence = NewSequence().Call([this] { SendSoldier(); }).Wait(MinSpawnGap);
    }
}

void Loadout::SendSoldier() {
    // Checked again because this runs from a sequence, and combat may have ended since OnFrame()
    // looked.
    if (!m_CharacterConfigData || !CombatManager::Instance->IsCombatRunning) return;
    // With no soldier free the timer stays run out, so the door tries again.
    Character* soldier = CharacterSpawner::GetCharacter(m_CharacterConfigData);
    if (!soldier || soldier->IsInPlay()) return;

    _character = soldier;
    _character->ResetCharacter();
    PlanPath();
    _character->ChangeDressUp(m_CharacterConfigData->m_CharacterSpriteLibrary);
    _character->ActivateAt(_path);
    _character->SaveLoadoutIndex(GetNode().SiblingIndex());

    // Reached only once a soldier has left, so failed attempts don't count towards the cap.
    _currentDelay = _spawnTimer = m_SpawnDelay;
    ++_spawnCount;
}

void Loadout::PlanPath() {
    _path.clear();
    _path.emplace_back(GetNode().TransformPoint(m_SpawnPosOffset));
    for (const GearCell* cell : m_Cells) {
        if (cell->IsEquipped()) _path.emplace_back(cell->GetNode().Position());
    }
    const Vec2 fenceEntry = CombatManager::Instance->GetFenceEntryPos();
    // Leads along the last cell's column to the height of the fence entry, then sideways to it.
    // From a last cell at (2, 1) to an entry at (0, 6), the way goes through (2, 6). There must be
    // at least one cell.
    _path.emplace_back(m_Cells.back()->GetNode().Position().x, fenceEntry.y);
    _path.push_back(fenceEntry);
}

const Gear* Loadout::GetGear(BuffType cell) const {
    // The enum's value is the index, so the cells must be children in the same order as the enum.
    return m_Cells[static_cast<int>(cell)]->GetGear();
}

int Loadout::GetAttackStatTotal() const {
    return Total(GetRawAttack(), GetGear(BuffType::Offense), GetGear(BuffType::Special), GearType::S_DamageBoost);
}

int Loadout::GetHealthStatTotal() const {
    return Total(GetRawHealth(), GetGear(BuffType::Defense), GetGear(BuffType::Special), GearType::S_HealthBoost);
}

int Loadout::GetRawAttack() const {
    return m_CharacterConfigData ? m_CharacterConfigData->BaseDamage : 0;
}

int Loadout::GetRawHealth() const {
    return m_CharacterConfigData ? m_CharacterConfigData->MaxHealth : 0;
}

}  // namespace Telvaro
