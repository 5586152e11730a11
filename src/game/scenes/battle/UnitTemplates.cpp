/*
 * Turns a character's data into a template that builds complete units. The clips are made once,
 * when the template is made, and shared by all units that come from it; soldiers also get a table
 * of clips for each weapon. Building a unit adds the behaviour components first, then the figure,
 * the gear slots for soldiers, the weapon links, the fade and flash, the collider and the health
 * bar. The `GetComps` calls come last, when all of these exist.
 */
#include "game/scenes/battle/UnitTemplates.h"

#include "engine/graphics/SpriteLibrary.h"
#include "game/data/CharacterConfigData.h"
#include "game/data/GearDataSo.h"
#include "game/data/GearDb.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/CharacterBrain.h"
#include "game/level/battle/CharacterDeathImpact.h"
#include "game/level/battle/CharacterEffects.h"
#include "game/level/battle/CharacterEquipper.h"
#include "game/level/battle/CharacterMovement.h"
#include "game/level/battle/Health.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/battle/WeaponStance.h"
#include "game/level/effects/SpriteFade.h"
#include "game/level/effects/SpriteFlash.h"
#include "game/scenes/battle/Effects.h"
#include "game/scenes/battle/UnitFigure.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

using Engine::PixelsPerUnit;
using Engine::Rect;

namespace {

using Stances = std::shared_ptr<const WeaponStance::Stances>;

/// Only his feet: even the backswing of his jump over the palisade must not reach the cell above it.
const Rect SoldierFootprint{{-0.1f, -0.08f}, {0.1f, 0.02f}};
// Lifts a soldier's health bar further, to clear a worn helmet.
constexpr float HelmetRoom = 0.06f;

/// A place for gear on the soldiers' shared skeleton.
struct Slot {
    const char* Name;
    GearCategory Category;
    Joint Holder;
    /// From the holder's joint, in reference pixels.
    Vec2 Offset;
    /// How many places in front of the head it is drawn.
    int Order;
};

// With the head at order 60, the helmet is drawn at 61, the shield at 62 and the weapon at 63.
// Offsets must stay below 10, or the gear would reach the order of the sheet's next part.
const Slot WeaponSlot{"Weapon", GearCategory::Weapon, Joint::ArmFront, {17, -14}, 3};
const Slot ShieldSlot{"Shield", GearCategory::Shield, Joint::ArmBack, {-5, -19}, 2};
const Slot HelmetSlot{"Helmet", GearCategory::Helmet, Joint::Head, {0, 38}, 1};

// The one test for who wears gear: it decides the stances, the gear slots and the small footprint.
// A friendly unit with a special type is built like a foe, apart from its layer.
bool IsSoldier(const CharacterConfigData& config) {
    return config.IsFriendly && config.SpecialCharacterType == SpecialCharacterType::None;
}

// An attack type without a case of its own, `Melee` among them, counts as a swing.
Technique TechniqueOf(AttackType attack) {
    switch (attack) {
        case AttackType::MeleeAoe: return Technique::Smash;
        case AttackType::Arrow: return Technique::Bow;
        case AttackType::RangedDagger:
        case AttackType::RangedAxe:
        case AttackType::LeviathanAxe: return Technique::Throw;
        case AttackType::BlackSkullOrb:
        case AttackType::SkullOrb:
        case AttackType::Fireball: return Technique::Cast;
        case AttackType::ShotgunShell: return Technique::Gun;
        default: return Technique::Swing;
    }
}

/// Read off the drawing, so that a new sheet moves sensibly without further data.
Gait GaitOf(const SpriteLibraryAsset& sheet) {
    const Sprite* arm = sheet.GetSprite("armFront");
    const Sprite* body = sheet.GetSprite("body");
    // The checks run from the most telling feature down. Without a front leg the figure never
    // touches the ground, and an arm then tells floating from flying.
    if (!sheet.GetSprite("legFront")) return arm ? Gait::Float : Gait::Fly;
    // Measured in pixels. It has to come before the arm check below, which would otherwise settle
    // the gait of these big figures as well.
    if (body && body->Size.y > 80 && arm && arm->Joint.y > 70) return Gait::Stomp;

    // Joint height less pivot height is where the arm's drawing ends at the bottom. A joint at 30
    // with a pivot of 25 ends at 5, so the arm serves as a foreleg and the figure gallops; a joint
    // at 50 ends at 25, and it walks.
    const bool standsOnArms = !arm || arm->Joint.y - arm->Pivot.y < 8;
    return standsOnArms ? Gait::Gallop : Gait::Walk;
}

// Chooses the moves for the figure as its sheet draws it. For a soldier these are the moves
// without a worn weapon, so he punches or throws; anyone else whose sheet has no weapon part
// breathes in place of casting and lunges in place of all other attacks.
Manner MannerOf(const CharacterConfigData& config) {
    const SpriteLibraryAsset& sheet = *config.m_CharacterSpriteLibrary;
    Technique technique = TechniqueOf(config.AttackType);
    if (IsSoldier(config)) {
        technique = config.AttackType == AttackType::Melee ? Technique::Punch : Technique::Throw;
    } else if (!sheet.GetSprite("weapon")) {
        technique = technique == Technique::Cast ? Technique::Breathe : Technique::Lunge;
    }
    return {.Walks = GaitOf(sheet), .Fights = technique, .AttackDelay = config.AttackAnimDelay};
}

// The table is keyed by the weapon's sprite library, with null standing for bare hands. `Walks` is
// left at its default in the weapon entries, so an armed soldier walks whatever gait was read off
// his sheet.
Stances MakeStances(const Clips& bareHanded, const GearDb& gears) {
    WeaponStance::Stances stances{{nullptr, bareHanded}};
    for (const GearDataSo* gear : gears.AllGears) {
        if (gear->GearCategory != GearCategory::Weapon) continue;
        const Manner manner{
            .Fights = TechniqueOf(gear->AttackType), .AttackDelay = gear->AttackAnimDelay, .WearsWeapon = true};
        stances.emplace(gear->LibraryAsset, MakeFigureClips(manner));
    }
    return std::make_shared<WeaponStance::Stances>(std::move(stances));
}

// Makes two nodes for each slot: the outer one keeps the offset from the holder, and the inner
// "Gear" node is the one that the gear's own clips move. The sheet must have both the holder and a
// head, as neither is checked. The new renderer joins the figure's list, which is why gear flashes
// along with the body.
GearRenderer AddSlot(UnitFigure& figure, const Slot& slot) {
    static const Clips clips = MakeGearClips();

    Node& node = figure.At(slot.Holder)->AddChild(slot.Name, Vec3(slot.Offset / PixelsPerUnit, 0)).AddChild("Gear");
    GearRenderer gear{.Category = slot.Category};
    gear.Renderer = &node.Add<SpriteRenderer>();
    gear.Renderer->m_SortingOrder = figure.At(Joint::Head)->Get<SpriteRenderer>()->m_SortingOrder + slot.Order;
    gear.Library = &node.Add<SpriteLibrary>();
    gear.Resolver = &node.Add<Engine::SpriteResolver>();
    gear.Resolver->m_Category = "worn";
    gear.Animator = &node.Add<Animator>();
    gear.Animator->m_Clips = clips;
    gear.Animator->m_Joints = {&node};
    gear.Animator->m_DefaultState = GearPopState;
    gear.Show(nullptr);
    figure.Renderers.push_back(gear.Renderer);
    return gear;
}

void AddGearSlots(Node& unit, UnitFigure& figure, const Stances& stances) {
    const GearRenderer weapon = AddSlot(figure, WeaponSlot);
    // The body's clips now swing the slot's outer node, while the pop and bounce play on the inner
    // one, so the two animators never write to the same node. This has to happen before `Arm`,
    // which looks the weapon up through this joint.
    figure.Animator->m_Joints[static_cast<std::size_t>(Joint::Weapon)] = weapon.Renderer->GetNode().Parent();

    // The equipper must already be on the unit; `BuildUnit` adds it before the figure.
    auto& equipper = *unit.Get<CharacterEquipper>();
    equipper.m_EquipmentRenderers = {weapon, AddSlot(figure, ShieldSlot), AddSlot(figure, HelmetSlot)};

    auto& stance = unit.Add<WeaponStance>();
    stance.m_Equipper = &equipper;
    stance.m_Weapon = weapon.Library;
    stance.m_Body = figure.Animator;
    stance.m_Stances = stances;
}

// The muzzle lies 10 pixels short of the sprite's right edge, at half its height, counted from the
// pivot. A gun of 60 by 20 with its pivot at (12, 8) gives (50, 10) - (12, 8) = (38, 2).
ParticleSystem& AddMuzzleFlash(const SpriteRenderer& gun) {
    const Sprite& sprite = *gun.m_Sprite;
    const Vec2 muzzle = Vec2(sprite.Size.x - 10, sprite.Size.y / 2) - sprite.Pivot;
    return AddParticles(gun.GetNode(), {.name = "Muzzle",
                                        .recipe = Particles::MuzzleFlash(),
                                        .at = muzzle / PixelsPerUnit,
                                        .sortingOrder = gun.m_SortingOrder + 1});
}

// Links the attack to the weapon, or leaves it unlinked for a figure without one. A figure's own
// weapon has its renderer on the joint's node, a soldier's slot has it one level down, hence the
// search through the children. `Aim` is set only where the sheet draws the weapon, so the muzzle
// is measured on a sprite that is there from the start.
void Arm(CharacterAttack& attack, const UnitFigure& figure, AttackType type) {
    const Node* weapon = figure.At(Joint::Weapon);
    if (!weapon) return;

    attack.m_WeaponRenderer = weapon->GetInChildren<SpriteRenderer>();
    attack.m_WeaponTransform = figure.Aim;
    if (type == AttackType::ShotgunShell && figure.Aim) {
        attack.m_MuzzleFlash = &AddMuzzleFlash(*attack.m_WeaponRenderer);
    }
}

// Other units get a box that grows with them: at a height of 1.2 it is 0.6 wide and reaches from
// -0.08 up to 0.6, half the figure.
void AddCollider(Node& unit, const CharacterConfigData& config, float height) {
    const Rect box = IsSoldier(config) ? SoldierFootprint : Rect{{-height / 4, -0.08f}, {height / 4, height / 2}};
    unit.Layer = UnitLayers::Of(config.IsFriendly);
    auto& collider = unit.Add<BoxCollider>();
    collider.m_Size = box.Size();
    collider.m_Offset = box.Centre();
}

Character& BuildUnit(Node& parent, const CharacterConfigData& config, const Clips& clips, const Stances& stances) {
    Node& unit = parent.AddChild(config.Name);
    auto& character = unit.Add<Character>();
    auto& movement = unit.Add<CharacterMovement>();
    auto& brain = unit.Add<CharacterBrain>();
    auto& attack = unit.Add<CharacterAttack>();
    auto& effects = unit.Add<CharacterEffects>();
    auto& equipper = unit.Add<CharacterEquipper>();
    auto& deathImpact = unit.Add<CharacterDeathImpact>();
    unit.Add<Health>();

    UnitFigure figure = AddFigure(unit, *config.m_CharacterSpriteLibrary, clips);
    if (stances) AddGearSlots(unit, figure, stances);
    Arm(attack, figure, config.AttackType);
    character.ConfigData = &config;
    character.MainBodySpriteLibrary = figure.Library;
    // These lists are gathered after the gear slots are in, so worn gear is animated and faded
    // with the body. The fade takes in the shadow too, while the flash uses the figure's own list,
    // which leaves it out. The health bar is added later and is in neither.
    unit.Add<CharacterAnimation>().m_Animators = unit.GetAllInChildren<Animator>();
    unit.Add<SpriteFade>().m_Renderers = unit.GetAllInChildren<SpriteRenderer>();
    auto& flash = unit.Add<SpriteFlash>();
    flash.m_FlashMaterial = true;
    // Brief, or a boss under fire would be white most of the time.
    flash.m_FlashInDuration = 0.03f;
    flash.m_Renderers = figure.Renderers;

    const float height = figure.Bounds.Max.y;
    AddCollider(unit, config, height);
    // The bar floats 0.04 above the drawing, or 0.1 for a soldier.
    AddHealthBar(unit, {.height = height + 0.04f + (stances ? HelmetRoom : 0), .scale = config.IsBoss ? 2.f : 1.f});

    // Kept until all the components are on the unit, so that no lookup depends on the order in
    // which they were added.
    character.GetComps();
    movement.GetComps();
    brain.GetComps();
    attack.GetComps();
    effects.GetComps();
    equipper.GetComps();
    deathImpact.GetComps();
    return character;
}

}  // namespace

// The template holds `config` by reference, so the data must outlive it. `gears` is read only
// during this call, though its library assets live on as keys in the stances.
Engine::Template<Character> MakeUnitTemplate(const CharacterConfigData& config, const GearDb& gears) {
    const Clips clips = MakeFigureClips(MannerOf(config));
    const Stances stances = IsSoldier(config) ? MakeStances(clips, gears) : nullptr;
    return [&config, clips, stances](Node& parent) -> Character& { return BuildUnit(parent, config, clips, stances); };
}

}  // namespace Telvaro
