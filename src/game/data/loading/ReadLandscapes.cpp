/*
 * Reads the landscapes, at least one, and appends them to the catalogue in the order in which the
 * file's entries are given. Each is built whole as a value from its colors, pictures and weather
 * before it is added.
 */
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {
namespace {

// The array's size sets how many pictures the list must name, so enlarging Trees or Cover also
// changes what the data file has to provide.
template <std::size_t Count>
void ReadPictures(const DataValue& list, std::array<const Sprite*, Count>& pictures) {
    const std::vector<DataValue> names = list.Row(Count);
    for (std::size_t i = 0; i < Count; ++i) names[i].Into(pictures[i]);
}

Weather ReadWeather(const DataValue& table) {
    Weather weather;
    table["picture"].Into(weather.Picture);
    table["tint"].Into(weather.Tint);
    table["size"].Into(weather.Size, Positive);
    table["wind"].Into(weather.Wind);
    return weather;
}

Landscape ReadLandscape(const DataValue& table) {
    Landscape land;
    table["sky"].Into(land.Sky);
    table["night"].Into(land.Night);
    table["haze"].Into(land.Haze);
    table["mountain_haze"].Into(land.MountainHaze, Share);
    table["stone"].Into(land.Stone);
    table["soil"].Into(land.Soil);
    table["ground"].Into(land.Ground);
    table["water"].Into(land.Water);
    table.Optional("water_glows").Into(land.WaterGlows);
    table.Optional("lush").Into(land.IsLush);
    table["landmark"].Into(land.Landmark);
    ReadPictures(table["trees"], land.Trees);
    table["shrub"].Into(land.Shrub);
    ReadPictures(table["cover"], land.Cover);
    // ReadWeather is called even if the table has no weather, so a landscape without one goes
    // through the same path.
    land.Air = ReadWeather(table.Optional("weather"));
    return land;
}

}  // namespace

void ReadLandscapes(DataReader& reader, Catalogue& catalogue) {
    for (const DataValue& table : reader.Open("landscapes.toml").Entries(1)) {
        catalogue.Landscapes.push_back(ReadLandscape(table));
    }
}

}  // namespace Telvaro
