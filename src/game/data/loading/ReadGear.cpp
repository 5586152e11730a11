/*
 * Reads the look of each tier and then the gear itself into the catalogue. Each gear is also
 * entered in the asset index, from which authoring operations gather assets by path. Only when all
 * gears are indexed does SyncGears run, and the last check looks at the database it leaves behind.
 */
#include <algorithm>

#include "engine/assets/Sprite.h"
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

void ReadTier(const DataValue& table, TierInfo& tier) {
    table["name"].Into(tier.TierName);
    table["color"].Into(tier.PrimaryAccentColor);
    table["frame"].Into(tier.FrameSprite);
}

void ReadWeapon(const DataValue& table, GearDataSo& gear) {
    const DataValue attack = table["attack"];
    if (attack.Into(gear.AttackType)) attack.Require(gear.AttackType != AttackType::None, "a weapon needs an attack");
    table.Optional("reach").Into(gear.AttackDistance, Positive);
    table.Optional("cooldown").Into(gear.AttackCooldown, Positive);
    table.Optional("wind_up").Into(gear.AttackAnimDelay, NotNegative);
}

void ReadOneGear(const DataValue& table, GearDataSo& gear) {
    // The table's key doubles as the gear type, and the weapon test at the end of this method
    // depends on it.
    if (table.KeyInto(gear.GearType)) table.Require(gear.GearType != GearType::None, "is no gear");
    table.Optional("name").Into(gear.GearName);
    table["description"].Into(gear.m_Description);
    table["per_level"].Into(gear.PerLevelIncrement, {0, 100'000});
    table.Optional("icon_offset").Into(gear.SlotPositionOffset);
    table.Optional("icon_scale").Into(gear.SlotImageScale, Positive);
    table.Optional("worn_offset").Into(gear.EquipPositionOffset);

    // The icon is taken from the sheet, so it can be looked up only once the sheet itself has been
    // found.
    if (const DataValue sheet = table["sheet"]; sheet.Into(gear.LibraryAsset)) {
        gear.GearIcon = gear.LibraryAsset->GetSprite("icon");
        sheet.Require(gear.GearIcon, "has no icon");
    }
    if (GearDataSo::GetGearCategory(gear.GearType) == GearCategory::Weapon) ReadWeapon(table, gear);
}

}  // namespace

void ReadGear(DataReader& reader, Catalogue& catalogue) {
    const std::string name = "gear.toml";
    const DataValue file = reader.Open(name);
    GearDb& database = catalogue.GearDatabase;

    // Must come first: the loop below visits only the tiers that AllTiers already holds.
    database.CreateTemplate();
    const DataValue tiers = file["tiers"];
    for (auto& [tier, look] : database.AllTiers) ReadTier(tiers[NameOf(tier)], look);

    // The scale is settled in three steps: the type's own default, then the file's common value,
    // then the gear's own icon_scale, which ReadOneGear reads last.
    Vec2 iconScale = GearDataSo().SlotImageScale;
    file.Optional("icon_scale").Into(iconScale, Positive);
    const DataValue gears = file["gear"];
    for (const DataValue& table : gears.Entries()) {
        GearDataSo& gear = catalogue.Gears.Add(table.Key());
        gear.SlotImageScale = iconScale;
        ReadOneGear(table, gear);
        catalogue.Index.Add(name, gear);
    }
    // The index answers searches only while Author runs its operation, so gears added after this
    // call would be missed.
    catalogue.Index.Author([&database] { database.SyncGears(); });

    const auto isBasic = [](const GearDataSo* gear) { return gear->GearTier == Tier::BASIC; };
    // Looks at the database's list and not at catalogue.Gears, so it has to stay after SyncGears.
    gears.Require(std::any_of(database.AllGears.begin(), database.AllGears.end(), isBasic), "needs a basic gear");
}

}  // namespace Telvaro
