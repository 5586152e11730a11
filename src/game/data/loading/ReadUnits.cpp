/*
 * Reads the units and the projectiles. A unit may start as a copy of an earlier one, and its table
 * then overrides single values; this is why most fields are optional and why the checks across
 * fields look at the finished unit and not at the table. Once all units are in, the heroes are
 * counted over the whole list.
 */
#include <algorithm>

#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

void ReadAttack(const DataValue& table, CharacterConfigData& unit) {
    table.Optional("attack").Into(unit.AttackType);
    table.Optional("special_attack").Into(unit.HasSpecialAttack);
    table.Optional("damage").Into(unit.BaseDamage, {0, 1'000'000});
    table.Optional("reach").Into(unit.AttackDistance, Positive);
    table.Optional("cooldown").Into(unit.AttackCooldown, Positive);
    table.Optional("wind_up").Into(unit.AttackAnimDelay, NotNegative);
    table.Optional("hit_at").Into(unit.HitPosition);
    table.Optional("effect_at").Into(unit.EffectPosition);
    table.Optional("area").Into(unit.AoeRadius, NotNegative);
    // Judges the resulting values, inherited ones included: a copy of an area attacker with an
    // area of 0.5 passes without giving its own.
    table.Require(unit.AttackType != AttackType::MeleeAoe || unit.AoeRadius > 0, "an area attack needs an area");
}

void ReadSounds(const DataValue& table, CharacterConfigData& unit) {
    table.Optional("hit").IntoSound(unit.MeleeHitSound);
    table.Optional("shoot").IntoSound(unit.ShootSound);
    table.Optional("reload").IntoSound(unit.ReloadSound);
    table.Optional("jump").IntoSound(unit.JumpSound);
    table.Optional("death").IntoSound(unit.DeathSound);
    table.Optional("pop").IntoSound(unit.PopSound);
}

void ReadDeathImpact(const DataValue& table, CharacterConfigData& unit) {
    table["impact"].Into(unit.DeathImpactType);
    table.Optional("damage").Into(unit.DeathImpactDamage, NotNegative);
    table.Optional("radius").Into(unit.DeathImpactRadius, NotNegative);
    table.Optional("duration").Into(unit.DeathImpactDuration, NotNegative);
}

void ReadUnit(const DataValue& table, CharacterConfigData& unit) {
    // Replaces the name that came along with a copied unit.
    unit.Name = table.Key();
    if (const DataValue skin = table["skin"]; skin.Into(unit.m_CharacterSpriteLibrary)) {
        // The portrait comes from the skin, so it is extracted again whenever a skin is read, and
        // only then checked.
        unit.ExtractIdleSpriteFromLibrary();
        skin.Require(unit.m_SpriteIcon, "has no portrait");
    }
    table.Optional("friendly").Into(unit.IsFriendly);
    table.Optional("boss").Into(unit.IsBoss);
    table.Optional("hero").Into(unit.SpecialCharacterType);
    table.Optional("health").Into(unit.MaxHealth, {1, 100'000'000});
    table.Optional("speed").Into(unit.MoveSpeed, Positive);
    table.Optional("number_at").Into(unit.DamageTextStartPos);
    table.Optional("number_color").Into(unit.DamageTextColor);
    // The flag is only ever switched on here. A copy of a unit with a poof keeps it, with the
    // inherited color, if its own table gives none.
    if (table.Optional("poof").Into(unit.PoofParticleColor)) unit.HasPoofParticle = true;
    ReadAttack(table, unit);
    ReadSounds(table.Optional("sounds"), unit);
    ReadDeathImpact(table.Optional("on_death"), unit);

    // Both checks must follow the optional reads above, as inherited flags count as well. A
    // friendly unit modelled on a boss, for instance, has to switch boss off itself.
    table.Require(!unit.IsBoss || !unit.IsFriendly, "a boss cannot be friendly");
    table.Require(unit.IsFriendly || unit.SpecialCharacterType == SpecialCharacterType::None,
                  "a hero must be friendly");
}

void ReadProjectile(const DataValue& table, ProjectileData& projectile) {
    table["speed"].Into(projectile.Speed, Positive);
    // The flag follows from whether an area was read, so a projectile without one is not an area
    // projectile.
    projectile.IsAoe = table.Optional("area").Into(projectile.AoeRadius, Positive);
    table.Optional("launch_sound").IntoSound(projectile.LaunchSound);
    table.Optional("hit_sound").IntoSound(projectile.HitSound);
    table.Optional("faces_flight").Into(projectile.RotateTowardsDirection);
    table.Optional("curve").Into(projectile.CurveStrength, NotNegative);
    table.Optional("bends_up").Into(projectile.HasUpwardCurve);
    table.Optional("bends_down").Into(projectile.HasDownwardCurve);
    // The pair goes through a local, so the projectile keeps its own curve points if the file
    // gives none.
    if (MinMax<float> points; table.Optional("curve_points").Into(points, Share)) {
        projectile.CurveMidPos1 = points.Min;
        projectile.CurveMidPos2 = points.Max;
    }
}

}  // namespace

void ReadUnits(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("units.toml");
    AssetList<CharacterConfigData>& units = catalogue.Units;
    for (const DataValue& table : file.Entries()) {
        // Looked up before the new unit is added, so a unit can be modelled only on those above it
        // in reading order, not on itself.
        const CharacterConfigData* model = table.Optional("like").Among(units, "earlier unit");
        // The right side of an assignment is evaluated first, so the model is copied before Add
        // changes the list it lives in. Without a model the unit starts from the defaults.
        ReadUnit(table, units.Add(table.Key()) = model ? *model : CharacterConfigData());
    }

    for (const SpecialCharacterType hero : {SpecialCharacterType::Grimholt, SpecialCharacterType::Vorstag}) {
        const auto isHero = [hero](const CharacterConfigData& unit) { return unit.SpecialCharacterType == hero; };
        // Copies count too: a unit modelled on a hero inherits the hero type and makes the count
        // 2, unless its table sets another.
        file.Require(std::count_if(units.begin(), units.end(), isHero) == 1,
                     "exactly one unit must be the hero " + std::string(NameOf(hero)));
    }
}

void ReadProjectiles(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("projectiles.toml");
    // Goes by the names of the type and not by the file's entries, so a newly named projectile
    // type also needs a table of its own.
    for (const auto& [type, name] : NamesOf(ProjectileType{})) {
        ReadProjectile(file[name], catalogue.Projectiles.m_Data[type]);
    }
}

}  // namespace Telvaro
