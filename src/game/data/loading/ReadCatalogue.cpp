/*
 * Runs the readers in the order their lookups need: levels look up units, while daily rewards and
 * upgrade ladders look up currencies by label.
 */
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

void ReadCatalogue(DataReader& reader, Catalogue& catalogue) {
    ReadEconomy(reader, catalogue);
    ReadGear(reader, catalogue);
    ReadUnits(reader, catalogue);
    ReadProjectiles(reader, catalogue);
    ReadCampaign(reader, catalogue);
    ReadLandscapes(reader, catalogue);
    ReadUpgrades(reader, catalogue);
    ReadMenu(reader, catalogue);
    ReadLeagues(reader, catalogue);
}

}  // namespace Telvaro
