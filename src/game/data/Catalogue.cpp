/*
 * Builds the run's data in a local catalogue, checks it for faults, and only then lets it take its
 * progress and become the current one.
 */
#include "game/data/Catalogue.h"

#include <fmt/format.h>

#include "engine/assets/AssetPack.h"
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

// Owns the catalogue; replacing it ends every reference that `GetCatalogue` gave out.
std::unique_ptr<Catalogue> current;

}  // namespace

void Catalogue::LoadProgress() {
    Coins.Initialize();
    Gems.Initialize();
    for (StatData& stat : Stats) stat.Initialize();
    for (PermaUpgradeSO& ladder : Ladders) ladder.Initialize();
}

bool LoadCatalogue(std::string& error) {
    auto catalogue = std::make_unique<Catalogue>();
    DataReader reader(Engine::GetAssets().DataFiles());
    ReadCatalogue(reader, *catalogue);
    if (const std::vector<std::string> faults = reader.Finish(); !faults.empty()) {
        error = fmt::to_string(fmt::join(faults, "\n"));
        return false;
    }

    // Comes after the fault check, so faulty data never reaches the store.
    catalogue->LoadProgress();
    current = std::move(catalogue);
    return true;
}

Catalogue& GetCatalogue() {
    return *current;
}

}  // namespace Telvaro
