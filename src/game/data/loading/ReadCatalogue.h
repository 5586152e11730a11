#pragma once

#include "game/data/Catalogue.h"
#include "game/data/loading/DataReader.h"

namespace Telvaro {

/// Fills an empty catalogue from the data files. It is fit for use only if the reader then finishes without a fault.
void ReadCatalogue(DataReader& reader, Catalogue& catalogue);

// The parts of that, each of which may refer to what those before it have read.
void ReadEconomy(DataReader& reader, Catalogue& catalogue);
void ReadGear(DataReader& reader, Catalogue& catalogue);
void ReadUnits(DataReader& reader, Catalogue& catalogue);
void ReadProjectiles(DataReader& reader, Catalogue& catalogue);
void ReadCampaign(DataReader& reader, Catalogue& catalogue);
void ReadLandscapes(DataReader& reader, Catalogue& catalogue);
void ReadUpgrades(DataReader& reader, Catalogue& catalogue);
void ReadMenu(DataReader& reader, Catalogue& catalogue);
void ReadLeagues(DataReader& reader, Catalogue& catalogue);

/// The currency that the value names by its label, or null.
Currency* ReadCurrencyName(const DataValue& value, Catalogue& catalogue);

}  // namespace Telvaro
