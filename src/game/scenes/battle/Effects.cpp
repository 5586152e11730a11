/*
 * Builds the level's effects up front as fixed rings of nodes, so that play can draw on ready
 * objects. BuildEffects hangs the managers under one node, and each helper fills its manager's
 * rings through MakeRing, which calls a small factory once per slot. Projectiles and coins point
 * into the catalogue, so it has to be loaded first. AddHealthBar stands apart and is called with
 * the unit that the bar belongs to.
 */
#include "game/scenes/battle/Effects.h"

#include "engine/physics/BoxCollider.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/UnitLayers.h"
#include "game/level/effects/AoePerformer.h"
#include "game/level/effects/CoinCollector.h"
#include "game/level/effects/CurveMovement.h"
#include "game/level/effects/DamageTextManager.h"
#include "game/level/effects/Fire.h"
#include "game/level/effects/FxManager.h"
#include "game/level/effects/HealthBar.h"
#include "game/level/effects/LeviathanAxe.h"
#include "game/level/effects/Projectile.h"
#include "game/level/effects/ProjectilePool.h"
#include "game/level/flow/AutoRotator.h"
#include "game/scenes/theme/Elements.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

namespace {

// A higher order is drawn in front. Fire patches at -2 lie beneath blasts at -1, while projectiles
// at 30, effects at 40 and readouts at 50 cover one another in that sequence.
constexpr int GroundOrder = -2;
/// What the fallen leave goes behind the living, or a crowd's deaths would hide its fight.
constexpr int BlastOrder = -1;
constexpr int ProjectileOrder = 30;
constexpr int EffectOrder = 40;
constexpr int ReadoutOrder = 50;

/// Above a unit's feet, in world units.
constexpr float ChestHeight = 0.17f;

/// A ring of what `make` returns.
template <class Make>
auto MakeRing(int size, Make make) {
    // The factory returns a reference, which is stripped to get the ring's item type. The ring is
    // given addresses, so the factory must return something that lives on, such as a component
    // owned by a node, and never a local.
    LazyPool<std::remove_reference_t<decltype(make())>> ring(size);
    for (int slot = 0; slot < size; ++slot) ring.AddItem(slot, &make());
    return ring;
}

void AddFxManager(Node& root) {
    Node& node = root.AddChild("FxManager");
    const auto ring = [&node](int size, const char* name, const Particles::Recipe& recipe, int order) {
        // The return type has to be spelled out: a lambda without it would return by value, and
        // MakeRing could not take the address. Capturing by reference is fine, as MakeRing calls
        // the lambda before it returns.
        return MakeRing(size, [&]() -> ParticleSystem& {
            return AddParticles(node, {.name = name, .recipe = recipe, .sortingOrder = order});
        });
    };
    auto& manager = node.Add<FxManager>();
    // Each size is the number of systems that exist for that effect, 73 over all eight rings.
    // Those of the blast order stay behind the units, the others are drawn over them.
    manager.m_PoofParticles = ring(24, "Poof", Particles::Poof(), BlastOrder);
    manager.m_ItemSparkleParticles = ring(8, "ItemSparkle", Particles::ItemSparkle(), EffectOrder);
    manager.m_BoneExplosion = ring(2, "BoneExplosion", Particles::BoneExplosion(), BlastOrder);
    manager.m_FireExplosions = ring(8, "FireExplosion", Particles::FireExplosion(), BlastOrder);
    manager.m_VioletBlastParticles = ring(10, "VioletBlast", Particles::VioletBlast(), BlastOrder);
    manager.m_RedLaserExplosions = ring(3, "RedLaserExplosion", Particles::RedLaserExplosion(), EffectOrder);
    manager.m_FireballExplosions = ring(16, "FireballExplosion", Particles::FireballExplosion(), EffectOrder);
    manager.m_BeamUpChargeParticles = ring(2, "BeamUpCharge", Particles::BeamUpCharge(), EffectOrder);
}

void AddDamageTexts(Node& root) {
    Node& node = root.AddChild("DamageTexts");
    auto& texts = node.Add<DamageTextManager>();
    texts.m_TravelDistance = 0.14f;
    texts.m_TravelDuration = 0.35f;
    texts.m_StayDuration = 0.15f;
    texts.m_FadeOutDuration = 0.2f;
    // All labels are made here, one order above the health bars, so a number stays readable where
    // it crosses a bar.
    for (int i = 0; i < 48; ++i) {
        texts.m_TextPool.push_back(&AddWorldLabel(node, {.name = "Damage", .order = ReadoutOrder + 1}));
    }
}

// Turns the node about z alone, which keeps a flat picture facing the viewer. A speed of 360 is
// one turn per second.
AutoRotator& AddSpin(Node& node, float degreesPerSecond) {
    auto& rotator = node.Add<AutoRotator>();
    rotator.m_Rotation = {0, 0, degreesPerSecond};
    return rotator;
}

// The defaults describe a plain projectile that leaves from chest height without spin or glow, so
// each pool names only what differs.
struct ProjectileArgs {
    ProjectileType type;
    std::string_view sprite;
    int count = 24;
    float launchHeight = ChestHeight;
    /// In degrees per second.
    float spin = 0;
    /// Of a light around it.
    std::optional<Color> glow;
};

// Each projectile is a node with the behaviour and a Body child with the pictures. The behaviour
// can thus address the pictures through m_Body, apart from the node itself.
LazyPool<Projectile> AddProjectiles(Node& parent, const ProjectileArgs& args) {
    return MakeRing(args.count, [&]() -> Projectile& {
        Node& node = parent.AddChild("Projectile");
        auto& projectile = node.Add<Projectile>();
        // All projectiles point at the one property set in the catalogue, so a change there
        // reaches every ring.
        projectile.m_Properties = &GetCatalogue().Projectiles;
        projectile.m_Type = args.type;
        projectile.m_CurveMovement = &node.Add<CurveMovement>();
        projectile.m_LaunchHeight = args.launchHeight;
        projectile.m_HitHeight = ChestHeight;

        Node& body = *(projectile.m_Body = &node.AddChild("Body"));
        if (args.glow) {
            AddSprite(body, {.sprite = "fx/glow", .color = *args.glow, .scale = 1.2f, .order = ProjectileOrder})
                .m_Additive = true;
        }
        Node& picture = AddSprite(body, {.sprite = args.sprite, .scale = 0.9f, .order = ProjectileOrder}).GetNode();
        // The rotator goes on the picture's node rather than on the body, so a glow beside it does
        // not turn.
        if (args.spin != 0) AddSpin(picture, args.spin);
        return projectile;
    });
}

Fire& AddFire(Node& parent) {
    Node& node = parent.AddChild("Fire");
    auto& fire = node.Add<Fire>();
    fire.m_Particle =
        &AddParticles(node, {.name = "Flames", .recipe = Particles::FirePatch(), .sortingOrder = GroundOrder});
    return fire;
}

LeviathanAxe& AddReturningAxe(Node& parent) {
    Node& node = parent.AddChild("ReturningAxe");
    // Built inactive, so the axe stays out of play until something activates it.
    node.SetActive(false);
    auto& axe = node.Add<LeviathanAxe>();
    axe.m_Speed = 1.6f;
    axe.m_CurveStrengthRange = {0.15f, 0.4f};
    axe.m_CurveMovement = &node.Add<CurveMovement>();

    axe.m_Trigger = &node.Add<BoxCollider>();
    axe.m_Trigger->m_Size = {0.3f, 0.3f};
    // Raised by the same height as the body below, so the box that hits lies where the axe is
    // seen.
    axe.m_Trigger->m_Offset = {0, ChestHeight};
    axe.m_Trigger->m_TriggerMask = UnitLayers::OpponentsOf(true);

    Node& body = node.AddChild("Body", {0, ChestHeight, 0});
    AddSprite(body,
              {.sprite = "fx/glow", .color = Theme::Teal.WithAlpha(0.7f), .scale = 1.9f, .order = ProjectileOrder})
        .m_Additive = true;
    AddSprite(body, {.sprite = "projectiles/rune_axe", .order = ProjectileOrder});
    // Here the whole body turns, glow and axe together, at three turns per second. The collider
    // sits on the parent node and does not turn with them.
    axe.m_AutoRotator = &AddSpin(body, -1080);
    return axe;
}

void AddProjectilePool(Node& root) {
    using Type = ProjectileType;
    Node& node = root.AddChild("Projectiles");
    auto& pool = node.Add<ProjectilePool>();
    pool.m_ArrowPool = AddProjectiles(node, {.type = Type::Arrow, .sprite = "projectiles/arrow", .count = 40});
    pool.m_DaggerPool = AddProjectiles(node, {.type = Type::Dagger, .sprite = "projectiles/dagger", .count = 32});
    // A spin of -900 is two and a half turns per second, against the way of positive angles.
    pool.m_AxePool = AddProjectiles(node, {.type = Type::Axe, .sprite = "projectiles/axe", .spin = -900});
    pool.m_BlackSkullOrbPool = AddProjectiles(
        node, {.type = Type::BlackSkullOrb, .sprite = "projectiles/black_skull_orb", .glow = Theme::Violet});
    pool.m_SkullOrbPool =
        AddProjectiles(node, {.type = Type::SkullOrb, .sprite = "projectiles/skull_orb", .glow = Theme::Green});
    pool.m_FireballPool =
        AddProjectiles(node, {.type = Type::Fireball, .sprite = "projectiles/fireball", .glow = Theme::Orange});
    // Shells start at the muzzle, which is above the ground already.
    pool.m_ShellPool = AddProjectiles(
        node, {.type = Type::ShotgunShell, .sprite = "projectiles/shell", .count = 4, .launchHeight = 0});
    pool.m_FirePool = MakeRing(6, [&node]() -> Fire& { return AddFire(node); });
    // The returning axe is a single object, not a ring, so there can be just one in flight.
    pool.m_LeviathanAxe = &AddReturningAxe(node);
}

void AddCoinCollector(Node& root, Node& counter) {
    Node& node = root.AddChild("Coins");
    auto& collector = node.Add<CoinCollector>();
    collector.m_CoinCurrency = &GetCatalogue().Coins;
    // Only the address is kept, so the counter must outlive the collector.
    collector.m_Counter = &counter;
    collector.m_TravelDistance1 = 0.2f;
    collector.m_TravelDistance2 = 0.1f;
    collector.m_TravelDuration1 = 0.3f;
    collector.m_TravelDuration2 = 0.6f;
    collector.m_ScaleUpDuration = 0.2f;
    collector.m_ScaleDownDuration = 1;
    collector.m_EachShowDelay = 0.08f;
    collector.m_MiddleShowDelay = 0.25f;
    // The return type makes this a ring of nodes, whereas the other rings here hold components.
    collector.m_CoinPool = MakeRing(45, [&node]() -> Node& {
        return AddSprite(node, {.name = "Coin", .sprite = "fx/coin", .order = ReadoutOrder}).GetNode();
    });
}

}  // namespace

void BuildEffects(Node& root, Node& coinCounter) {
    Node& effects = root.AddChild("Effects");
    effects.Add<AoePerformer>();
    AddFxManager(effects);
    AddDamageTexts(effects);
    AddProjectilePool(effects);
    AddCoinCollector(effects, coinCounter);
}

HealthBar& AddHealthBar(Node& unit, const HealthBarArgs& args) {
    Node& node = unit.AddChild("HealthBar", {0, args.height, 0});
    // All three parts share place, scale and order. The trail and the fill even share a sprite, so
    // at equal lengths they cover the same area.
    const auto part = [&](const char* name, std::string_view sprite) {
        return &AddSprite(node, {.name = name, .sprite = sprite, .scale = args.scale, .order = ReadoutOrder});
    };
    auto& bar = node.Add<HealthBar>();
    bar.m_Bg = part("Track", "fx/health_bar/track");
    bar.m_WhiteBar = part("Trail", "fx/health_bar/fill");
    bar.m_MainBar = part("Fill", "fx/health_bar/fill");
    return bar;
}

}  // namespace Telvaro
