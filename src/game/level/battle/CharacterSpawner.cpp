/*
 * Builds the current wave's units when it is created, and afterwards hands them out through static
 * calls on Instance. Each usable config gets a ring of inactive units, and Make also enters a unit
 * by node id under its side for GetCharacterById. ForceCreateNewEnemy is the exception, as it
 * makes a unit on demand.
 */
#include "game/level/battle/CharacterSpawner.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "game/data/CharacterConfigData.h"
#include "game/data/WaveProgressionData.h"
#include "game/level/battle/Character.h"
#include "game/level/flow/ProgressionManager.h"

namespace Telvaro {

namespace {

constexpr int SmallestEnemyRing = 5;
constexpr int SoldierRing = 10;

}  // namespace

void CharacterSpawner::OnCreate() {
    Instance = this;
    const WaveProgressionData& level = ProgressionManager::Instance->GetCurrentWave();

    const auto entries = level.GetFullEnemySet();
    int size = SmallestEnemyRing;
    // A ring may hand out a unit that is still in play, so it should hold the largest group: with
    // Max values of 3, 12 and 8, each enemy ring gets 12 units, or one for a boss.
    for (const WaveEnemy* entry : entries) size = std::max(size, entry->MinMaxCount.Max);
    for (const WaveEnemy* entry : entries) AddRing(m_EnemyPool, entry->EnemyConfig, size);
    for (const CharacterConfigData* troop : level.FriendlyTroopList) AddRing(m_SoldierPool, troop, SoldierRing);

    _grimholt = Make(m_GrimholtTemplate);
    _vorstag = Make(m_VorstagTemplate);
}

void CharacterSpawner::AddRing(Rings& rings, const CharacterConfigData* config, int size) {
    // Checked before anything is made, so a config that is listed twice keeps its first ring and
    // no surplus units are built.
    if (!config || !config->m_Prefab || rings.contains(config)) return;

    std::vector<Character*> units(config->IsBoss ? 1 : size);
    for (Character*& unit : units) unit = Make(config->m_Prefab);
    rings.emplace(config, LazyPool<Character>(std::move(units)));
}

Character* CharacterSpawner::Make(const Engine::Template<Character>& original) {
    if (!original) return nullptr;

    // Not as children: rounding through the spawner's offset would turn a soldier who walks straight down.
    Character& unit = Engine::GetWorld().Instantiate(original, *GetNode().Parent());
    unit.GetNode().SetActive(false);
    unit.GetNode().SetPosition(GetNode().Position());
    (unit.IsFriendly() ? m_FriendlySoldierIds : m_EnemySoldierIds)[unit.GetNode().Id()] = &unit;
    return &unit;
}

bool CharacterSpawner::CheckInstance() {
    if (!Instance) Engine::Log::Error("CharacterSpawner instance is null");
    return Instance;
}

Character* CharacterSpawner::GetCharacter(const CharacterConfigData* config) {
    if (!CheckInstance() || !config) return nullptr;

    // The config's side picks the map, so it must agree with the list from which OnCreate took the
    // config, or the ring is not found.
    Rings& rings = config->IsFriendly ? Instance->m_SoldierPool : Instance->m_EnemyPool;
    if (const auto ring = rings.find(config); ring != rings.end()) return ring->second.GetItem();
    Engine::Log::Error("No character available under this type: {}", config->Name);
    return nullptr;
}

Character* CharacterSpawner::GetCharacterById(int instanceId, bool isFriendly) {
    if (!CheckInstance()) return nullptr;

    const auto& units = isFriendly ? Instance->m_FriendlySoldierIds : Instance->m_EnemySoldierIds;
    const auto found = units.find(instanceId);
    return found == units.end() ? nullptr : found->second;
}

// Goes through Make, so the unit can be found by its id, but it comes out inactive and at the
// spawner's position.
Character* CharacterSpawner::ForceCreateNewEnemy(const CharacterConfigData* config) {
    return CheckInstance() && config ? Instance->Make(config->m_Prefab) : nullptr;
}

// Hands out the same single unit on each call, or null if its template was empty.
Character* CharacterSpawner::GetGrimholt() {
    return CheckInstance() ? Instance->_grimholt : nullptr;
}

Character* CharacterSpawner::GetVorstag() {
    return CheckInstance() ? Instance->_vorstag : nullptr;
}

}  // namespace Telvaro
