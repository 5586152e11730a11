#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/AssetList.h"
#include "game/data/AvatarsDB.h"
#include "game/data/CharacterConfigData.h"
#include "game/data/ChestProgressionSo.h"
#include "game/data/GearDb.h"
#include "game/data/Landscape.h"
#include "game/data/LeagueDataSO.h"
#include "game/data/LevelRules.h"
#include "game/data/MenuData.h"
#include "game/data/NamesDB.h"
#include "game/data/PermaUpgradeSO.h"
#include "game/data/PowerupData.h"
#include "game/data/ProjectilePropertiesSo.h"
#include "game/data/RouletteRules.h"
#include "game/data/ShopPack.h"
#include "game/data/StatData.h"
#include "game/data/WaveProgressionData.h"
#include "game/data/WorldNameSo.h"
#include "game/foundation/AssetIndex.h"
#include "game/foundation/Currency.h"

namespace Telvaro {

/// Every data asset of the run, as read from `assets/data/`. Scene builders hand its parts to their components.
struct Catalogue {
    Currency Coins;
    Currency Gems;
    std::vector<ShopPack> ShopPacks;
    RouletteRules Roulette;

    AssetList<GearDataSo> Gears;
    GearDb GearDatabase;
    AssetList<CharacterConfigData> Units;
    ProjectilePropertiesSo Projectiles;

    LevelRules Rules;
    /// In the order in which they are played.
    AssetList<WaveProgressionData> Levels;
    AssetList<ChestProgressionSo> Chests;
    WorldNameSo Worlds;
    /// By level; never empty.
    std::vector<Landscape> Landscapes;
    MenuData Menu;

    AssetList<StatData> Stats;
    AssetList<PermaUpgradeSO> Ladders;
    AssetList<PowerupData> Powerups;

    NamesDB Names;
    AvatarsDB Avatars;
    AssetList<LeagueDataSO> Leagues;

    /// Holds the gears and the levels.
    AssetIndex Index;

    /// Lets the currencies, stats and ladders take their values from the store.
    void LoadProgress();
};

/// Reads the run's catalogue from the asset pack, and then its progress from the store. If the data is faulty it
/// returns false, with a line for each fault in `error`, and leaves the store alone.
bool LoadCatalogue(std::string& error);

/// Only after `LoadCatalogue` has succeeded.
Catalogue& GetCatalogue();

}  // namespace Telvaro
