/*
 * Assembles the battlefield: unit templates for the spawner, the enemies' entry area, and the
 * combat manager with its limits, sounds and the base's health. The templates are made from the
 * catalogue, which must be loaded before BuildBattle runs.
 */
#include "game/scenes/battle/Battle.h"

#include "game/data/Catalogue.h"
#include "game/level/battle/CharacterSpawner.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/flow/CombatManager.h"
#include "game/scenes/battle/UnitTemplates.h"

namespace Telvaro {

namespace {

constexpr float TopRow = -1.25f;
constexpr float LowestRow = -2;
/// Far enough out to hide a boss on a 3:4 tablet.
constexpr float EnemyEntryX = 2.95f;
const Vec3 FenceEntry{-1, -0.62f, 0};
/// Out of sight, since an enemy that comes after the base has fallen is shown where it waited.
const Vec3 PoolPosition{10, 0, 0};

void AddUnitPools(Node& battle) {
    auto& spawner = battle.AddChild("Spawner", PoolPosition).Add<CharacterSpawner>();
    Catalogue& catalogue = GetCatalogue();
    // Taken by reference, because the loop writes each new template back into the catalogue's own
    // entry.
    for (CharacterConfigData& kind : catalogue.Units) {
        kind.m_Prefab = MakeUnitTemplate(kind, catalogue.GearDatabase);
        if (kind.SpecialCharacterType == SpecialCharacterType::Grimholt) spawner.m_GrimholtTemplate = kind.m_Prefab;
        if (kind.SpecialCharacterType == SpecialCharacterType::Vorstag) spawner.m_VorstagTemplate = kind.m_Prefab;
    }
}

}  // namespace

CombatManager& BuildBattle(Node& parent, Health& baseHealth) {
    Node& battle = parent.AddChild("Battlefield");
    AddUnitPools(battle);

    auto& enemies = battle.Add<EnemyController>();
    enemies.m_SpawnAreaX = EnemyEntryX;
    // This range goes lowest first, while m_YBoundary below goes top first; both span y from -2 to
    // -1.25.
    enemies.m_SpawnAreaY = {LowestRow, TopRow};

    auto& combat = battle.Add<CombatManager>();
    // Keeps the address of the caller's object, which must therefore outlive the combat manager.
    combat.PlayerHp = &baseHealth;
    combat.m_FenceEntryPoint = &battle.AddChild("FenceEntry", FenceEntry);
    combat.m_YBoundary = {TopRow, LowestRow};
    combat.m_BattleStartSound = "battle_start";
    combat.m_LaughSound = "laugh";
    return combat;
}

}  // namespace Telvaro
