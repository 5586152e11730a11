/*
 * Describes the game's particle effects as data. Small helpers build curves and common emitters,
 * and wrappers adjust a finished emitter; each recipe lists the emitters that play together, and
 * `AddParticles` moves a recipe into a particle system on a new node. Recipes are built afresh on
 * each call and share nothing but the sprites that they point to. Angles are in degrees, counted
 * anticlockwise from the right, so 90 is up.
 */
#include "game/scenes/theme/Particles.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/assets/AssetPack.h"
#include "engine/ui/RectNode.h"
#include "game/scenes/theme/Palette.h"

namespace Telvaro {

using namespace Engine;
using namespace Theme;

namespace {

constexpr Color Cream = Color::Hex(0xfffaf0);
constexpr Color RedLight = Color::Hex(0xff9a8c);
constexpr Color VioletLight = Color::Hex(0xdba6ff);
constexpr Color Ember = Color::Hex(0xff4a10);
constexpr Color Soot = Plum;

/// From a unit's feet to its middle.
constexpr Vec2 Chest{0, 60};

// Adds the "fx/" folder, so "puff" looks up "fx/puff", and wraps the one sprite in the vector that
// an emitter takes. The function of the same name in Elements.h adds no folder.
std::vector<const Sprite*> Art(std::string_view name) {
    return {GetAssets().GetSprite("fx/" + std::string(name))};
}

// Keys are a share of the particle's life and a value. Size jumps from 0.25 to 0.8 in the first
// 30% of life and creeps over the rest, which reads as a sudden burst that settles.
Curve Expand() {
    return {{0, 0.25f, Curve::Blend::Linear}, {0.3f, 0.8f, Curve::Blend::Linear}, {1, 1}};
}
// Ends at size 0, so a particle that uses it vanishes without having to fade.
Curve PopAndShrink() {
    return {{0, 0.5f}, {0.2f, 1}, {1, 0}};
}
// Zero at both ends, so particles neither pop in nor cut out. It serves as a size curve as well as
// an alpha curve.
Curve Swell() {
    return {{0, 0}, {0.5f, 1}, {1, 0}};
}
Curve FadeOut() {
    return {{0.2f, 1}, {1, 0}};
}
// A single key keeps alpha at 1 for the whole life, for emitters whose size curve already takes
// the particle away.
Curve Opaque() {
    return {{0, 1}};
}

/// A single picture that opens out and fades: a flash, a ring or a glow.
Emitter Bloom(std::string_view art, Color color, float size, float life, Vec2 offset = {}) {
    // Both ends of the life and size ranges are equal, so nothing about the single particle is
    // random.
    return {.Sprites = Art(art),
            .Burst = 1,
            .Life = {life, life},
            .Offset = offset,
            .Size = {size, size},
            .StartColor = color,
            .EndColor = color,
            .SizeOverLife = Expand(),
            .AlphaOverLife = FadeOut()};
}

// Takes and returns the emitter by value, so wrappers can be nested around a helper's result, as
// in `Delayed(Charge, Additive(Bloom(...)))`.
Emitter Additive(Emitter emitter) {
    emitter.Additive = true;
    return emitter;
}

// Replaces any delay that the emitter had: nesting two of these keeps the outer one and does not
// add them up.
Emitter Delayed(float seconds, Emitter emitter) {
    emitter.Delay = seconds;
    return emitter;
}

/// Round clouds that burst out to about `reach` and shrink away.
Emitter Puffs(Color from, Color to, float reach, Vec2 offset) {
    // Radius, speed and size scale with `reach` while life and drag stay fixed, so a larger burst
    // keeps its timing. A reach of 100 gives speeds of 400 to 700 and sizes of 55 to 90. The
    // positive gravity lifts the puffs.
    return {.Sprites = Art("puff"),
            .Burst = 12,
            .Life = {0.35f, 0.55f},
            .Offset = offset,
            .Radius = {0, reach * 0.25f},
            .Speed = {reach * 4, reach * 7},
            .Drag = 8,
            .Gravity = {0, 260},
            .Size = {reach * 0.55f, reach * 0.9f},
            .Angle = {-30, 30},
            .StartColor = from,
            .EndColor = to,
            .SizeOverLife = PopAndShrink(),
            .AlphaOverLife = Opaque()};
}

// Size does not depend on `reach`, so a larger value throws the sparks faster but leaves them as
// small. The default direction is the full circle; {0, 180} keeps to the upper half.
Emitter Sparks(Color from, Color to, float reach, Vec2 offset, Vec2 direction = {0, 360}) {
    return {.Sprites = Art("spark"),
            .Burst = 10,
            .Life = {0.22f, 0.4f},
            .Offset = offset,
            .Radius = {reach * 0.15f, reach * 0.3f},
            .Direction = direction,
            .Speed = {reach * 3.5f, reach * 6},
            .Drag = 6,
            .Size = {34, 60},
            .FacesTravel = true,
            .StartColor = from,
            .EndColor = to,
            .SizeOverLife = PopAndShrink(),
            .AlphaOverLife = Opaque()};
}

// `reach` must be above about 34 for the radius range to ascend from 10; callers pass 130 and 300,
// which give upper ends of 39 and 90.
Emitter Stars(float reach, Vec2 direction = {0, 360}) {
    return {.Sprites = Art("star"),
            .Burst = 12,
            .Life = {0.45f, 0.85f},
            .Radius = {10, reach * 0.3f},
            .Direction = direction,
            .Speed = {reach * 2, reach * 4.5f},
            .Drag = 5,
            .Gravity = {0, -90},
            .Size = {30, 64},
            .Spin = {-140, 140},
            .StartColor = Cream,
            .EndColor = Gold,
            .SizeOverLife = PopAndShrink(),
            .AlphaOverLife = Opaque()};
}

// With a rate and no burst or duration, this is for lasting effects. The narrow fan around 90
// makes the embers rise nearly straight.
Emitter Embers(Vec2 area, float rate) {
    return {.Sprites = Art("star"),
            .Rate = rate,
            .Life = {0.8f, 1.4f},
            .Area = area,
            .Direction = {75, 105},
            .Speed = {70, 130},
            .Size = {14, 24},
            .StartColor = GoldLight,
            .EndColor = Orange,
            .SizeOverLife = PopAndShrink()};
}

/// Overlapping lights that come and go, and so flicker.
Emitter Flicker(std::string_view art, Color color, float size, Vec2 offset = {}) {
    // Four a second, living 0.7 to 1 second, keep about three or four lights alive at once, each
    // at a different point of its swell.
    return {.Sprites = Art(art),
            .Rate = 4,
            .Life = {0.7f, 1},
            .Offset = offset,
            .Size = {size * 0.85f, size},
            .StartColor = color,
            .EndColor = color,
            .AlphaOverLife = Swell(),
            .Additive = true};
}

/// How many particles a second keep an area as lively as `rate` does a square of 100 pixels.
float RateFor(Vec2 area, float rate) {
    // Follows the side of a square of equal area, not the area itself. For 400 by 100 the side is
    // 200, so the rate doubles; for 400 by 400 it grows fourfold though the area is sixteen times
    // as large.
    return rate * std::sqrt(area.x * area.y) / 100;
}

}  // namespace

namespace Particles {

// The ring stays at the feet, where the node is, while the puffs and sparks start from the middle
// of the body.
Recipe Poof() {
    return {Bloom("ground_ring", Colors::White.WithAlpha(0.7f), 190, 0.35f),
            Puffs(Colors::White, Colors::White, 100, Chest), Sparks(Colors::White, Colors::White, 120, Chest)};
}

// Gravity brings the bones down again within their life: one thrown straight up at 560 peaks after
// about 0.37 seconds, some 105 up, and lives for at least 0.6.
Recipe BoneExplosion() {
    return {Puffs(Cream, Cream, 60, Chest),
            {.Sprites = Art("bone"),
             .Burst = 7,
             .Life = {0.6f, 0.8f},
             .Offset = Chest,
             .Direction = {45, 135},
             .Speed = {330, 560},
             .Gravity = {0, -1500},
             .Size = {40, 60},
             .Angle = {0, 360},
             .Spin = {-600, 600}}};
}

// The soot starts 0.1 seconds late and at a height of 96, not 60, so smoke appears above the fire
// as the flames shrink.
Recipe FireExplosion() {
    return {Bloom("ground_ring", Orange, 520, 0.45f), Additive(Bloom("glow", Orange, 420, 0.4f, Chest)),
            Delayed(0.1f, Puffs(Soot, Soot, 90, Chest * 1.6f)), Puffs(GoldLight, Red, 110, Chest),
            Sparks(Cream, Orange, 220, Chest, {0, 180})};
}

// Thin, because these go off in chains and must leave the fight in view.
Recipe VioletBlast() {
    // Compared with `FireExplosion`, the puffs have a reach of 70 instead of 110 and start at an
    // alpha of 0.55, and the glow is down to 0.35.
    return {Bloom("ground_ring", Violet, 460, 0.5f),
            Additive(Bloom("glow", Violet.WithAlpha(0.35f), 340, 0.3f, Chest)),
            Puffs(VioletLight.WithAlpha(0.55f), Violet.WithAlpha(0.3f), 70, Chest),
            {.Sprites = Art("bubble"),
             .Burst = 8,
             .Life = {0.6f, 1},
             .Offset = Chest,
             .Speed = {300, 800},
             .Drag = 5,
             .Gravity = {0, 200},
             .Size = {20, 44},
             .StartColor = VioletLight,
             .EndColor = Green}};
}

Recipe RedLaserExplosion() {
    // The second ring is smaller and starts 0.08 seconds later, so it follows the first as an echo
    // and ends at 0.48 seconds against 0.45. The sparks keep to 10 to 170 degrees, clear of the
    // ground.
    return {Bloom("ground_ring", Red, 440, 0.45f),         Delayed(0.08f, Bloom("ground_ring", RedLight, 300, 0.4f)),
            Additive(Bloom("beam", Red, 110, 0.3f)),       Additive(Bloom("glow", Red, 340, 0.35f, Chest * 0.5f)),
            Bloom("burst", Red, 190, 0.24f, Chest * 0.5f), Bloom("burst", Cream, 110, 0.2f, Chest * 0.5f),
            Sparks(Cream, Red, 220, {}, {10, 170})};
}

Recipe FireballExplosion() {
    return {Bloom("ground_ring", Orange, 300, 0.35f), Additive(Bloom("glow", Orange, 260, 0.3f, Chest)),
            Puffs(GoldLight, Red, 66, Chest), Bloom("burst", GoldLight, 120, 0.16f, Chest),
            Sparks(GoldLight, Orange, 140, Chest)};
}

Recipe BeamUpCharge() {
    // Seconds until the release. The closing ring, glow and sparks are delayed by exactly this,
    // and the rising streaks stop then. The gathering rings stop half a second earlier, so the
    // last, living 0.7 seconds, is nearly closed by the release.
    constexpr float Charge = 2;
    // Timed to the beam's life of 2.8 seconds: the peak at 0.72 falls at about 2.02 seconds, just
    // as the delayed flash goes off. Changing `Charge` or the extra 0.8 means moving this key, and
    // the one in the beam's size curve, to match.
    const Curve gather{{0, 0}, {0.15f, 0.3f}, {0.65f, 0.55f}, {0.72f, 1}, {1, 0}};
    return {{.Sprites = Art("ground_ring"),
             .Rate = 3,
             .Duration = Charge - 0.5f,
             .Life = {0.7f, 0.7f},
             .Size = {340, 340},
             .StartColor = Blue,
             .EndColor = Cream,
             .SizeOverLife = {{0, 1}, {1, 0.25f}},
             .AlphaOverLife = Swell()},
            {.Sprites = Art("beam"),
             .Burst = 1,
             .Life = {Charge + 0.8f, Charge + 0.8f},
             .Size = {210, 210},
             .StartColor = Blue,
             .EndColor = BlueLight,
             .SizeOverLife = {{0, 0.5f}, {0.72f, 1}},
             .AlphaOverLife = gather,
             .Additive = true},
            {.Sprites = Art("spark"),
             .Rate = 22,
             .Duration = Charge,
             .Life = {0.4f, 0.7f},
             .Area = {150, 30},
             .Direction = {90, 90},
             .Speed = {250, 500},
             .Size = {30, 60},
             .FacesTravel = true,
             .StartColor = Cream,
             .EndColor = BlueLight,
             .SizeOverLife = Swell()},
            Delayed(Charge, Bloom("ground_ring", BlueLight, 460, 0.5f)),
            Delayed(Charge, Additive(Bloom("glow", BlueLight, 460, 0.5f, Chest))),
            Delayed(Charge, Sparks(Cream, Blue, 220, Chest))};
}

// Nothing here is raised to `Chest`: the effect is centred on its node, which belongs at the
// item's own middle.
Recipe ItemSparkle() {
    return {Additive(Bloom("glow", Gold.WithAlpha(0.7f), 240, 0.35f)), Bloom("ring", GoldLight, 200, 0.35f),
            Stars(130)};
}

Recipe MuzzleFlash() {
    // The flash fires along positive x, with the lights 30 in front of the node. The two bursts
    // last 0.12 seconds and start 0.15 apart, so a short gap makes them read as two flashes.
    constexpr Vec2 Ahead{30, 0};
    return {{.Sprites = Art("smoke"),
             .Burst = 4,
             .Life = {0.4f, 0.7f},
             .Direction = {-15, 25},
             .Speed = {150, 400},
             .Drag = 5,
             .Gravity = {0, 160},
             .Size = {50, 80},
             .StartColor = Cream.WithAlpha(0.6f),
             .EndColor = Soot.WithAlpha(0.5f),
             .SizeOverLife = Expand(),
             .AlphaOverLife = FadeOut()},
            Additive(Bloom("glow", Orange, 220, 0.3f, Ahead)),
            Bloom("burst", GoldLight, 110, 0.12f, Ahead),
            Delayed(0.15f, Bloom("burst", GoldLight, 110, 0.12f, Ahead)),
            Sparks(Cream, Orange, 150, {}, {-18, 18})};
}

// Rays, stars and sparks are confined to fans around 90 degrees, so the light pours upwards out of
// the chest.
Recipe ChestOpening() {
    return {Additive(Bloom("glow", Gold, 520, 0.7f)),
            {.Sprites = Art("ray"),
             .Burst = 9,
             .Life = {0.6f, 0.9f},
             .Size = {240, 380},
             .Angle = {25, 155},
             .Spin = {-25, 25},
             .StartColor = GoldLight.WithAlpha(0.8f),
             .EndColor = Gold,
             .SizeOverLife = Expand(),
             .AlphaOverLife = FadeOut()},
            Stars(300, {40, 140}),
            Sparks(Cream, Gold, 280, {}, {30, 150})};
}

// The coins go up and fall back: the fastest, thrown straight up, peaks after about 0.52 seconds
// at some 325, and lives for at least 0.8. They stay opaque until the last fifth of life.
Recipe CoinBurst() {
    return {Additive(Bloom("glow", Gold, 520, 0.5f)),
            Stars(300),
            {.Sprites = Art("coin"),
             .Burst = 16,
             .Life = {0.8f, 1.2f},
             .Direction = {45, 135},
             .Speed = {600, 1250},
             .Gravity = {0, -2400},
             .Size = {50, 76},
             .Spin = {-360, 360},
             .AlphaOverLife = {{0.8f, 1}, {1, 0}}}};
}

Recipe FirePatch() {
    // Small flames spread over this whole area, while the large ones keep to 0.3 of it, 132 by 39,
    // so the fire is tallest in the middle. No emitter has a duration, as the patch burns on.
    constexpr Vec2 Ground{440, 130};
    return {Flicker("ground_glow", Ember.WithAlpha(0.2f), 720),
            {.Sprites = Art("flame"),
             .Rate = 14,
             .Life = {0.5f, 0.9f},
             .Area = Ground,
             .Size = {28, 50},
             .Angle = {-8, 8},
             .SizeOverLife = Swell(),
             .AlphaOverLife = Opaque()},
            {.Sprites = Art("flame"),
             .Rate = 7,
             .Life = {0.5f, 0.8f},
             .Area = Ground * 0.3f,
             .Size = {56, 84},
             .Angle = {-8, 8},
             .SizeOverLife = Swell(),
             .AlphaOverLife = Opaque()},
            Embers(Ground, 8)};
}

Recipe DoorGlow() {
    return {Flicker("ground_glow", Orange.WithAlpha(0.2f), 300), Flicker("glow", Gold.WithAlpha(0.25f), 300, Chest),
            Embers({110, 30}, 2.5f)};
}

// The burst fills the circle at once, and the rate then replaces rays as they expire: 7 a second,
// living 1.8 seconds on average, settle at about 12 or 13. Alpha starts at 0, so new rays ease in.
Recipe Rays(float radius) {
    return {Flicker("glow", Colors::White.WithAlpha(0.25f), radius * 1.8f),
            {.Sprites = Art("ray"),
             .Burst = 8,
             .Rate = 7,
             .Life = {1.4f, 2.2f},
             .Size = {radius * 0.75f, radius},
             .Angle = {0, 360},
             .Spin = {14, 26},
             .AlphaOverLife = {{0, 0}, {0.25f, 0.7f}, {1, 0}}}};
}

Recipe Shine(Vec2 area) {
    return {{.Sprites = Art("star"),
             .Rate = RateFor(area, 1.6f),
             .Life = {0.6f, 1},
             .Area = area,
             .Size = {30, 62},
             .Spin = {-70, 70},
             .SizeOverLife = Swell(),
             .AlphaOverLife = Opaque()}};
}

// Long lives make up for the low rate: an area of 400 by 900 gets 3 a second, which at 4.5 seconds
// each is about 13 or 14 in view.
Recipe Motes(Vec2 area) {
    return {{.Sprites = Art("glow"),
             .Rate = RateFor(area, 0.5f),
             .Life = {3, 6},
             .Area = area,
             .Direction = {60, 120},
             .Speed = {15, 45},
             .Size = {22, 52},
             .AlphaOverLife = Swell(),
             .Additive = true}};
}

// The recipe keeps the picture's address, so the sprite must outlive any system that plays it.
// `size` must be above 0, as it divides the rate: pictures of size 40 come half as often as those
// of size 20.
Recipe Flurry(const Sprite& picture, float size, Vec2 wind, Vec2 area) {
    // A wind of {-100, 0} gives 180, and so directions of 166 to 194 at speeds of 60 to 130. With
    // no wind the speed is 0 and the pictures hang in place.
    const float heading = ToDegrees(std::atan2(wind.y, wind.x));
    return {{.Sprites = {&picture},
             .Rate = RateFor(area, 20 / size),
             .Life = {3, 5},
             .Area = area,
             .Direction = {heading - 14, heading + 14},
             .Speed = Vec2(0.6f, 1.3f) * glm::length(wind),
             .Size = Vec2(0.6f, 1.2f) * size,
             .Spin = {-20, 20},
             .FacesTravel = true,
             .AlphaOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}}};
}

Recipe Confetti(float width) {
    // Dereferenced unchecked, so the asset pack must contain this library.
    const SpriteLibraryAsset& shapes = *GetAssets().GetLibrary("fx/confetti");
    Recipe recipe;
    // An emitter has one start colour, so each colour gets its own. The bursts add up to 30 slips
    // whatever the width, while the rate follows it: a width of 1200 gives 4 a second for each
    // colour, 20 in total.
    for (const Color color : {Gold, Red, Blue, Green, Violet}) {
        recipe.push_back({.Sprites = {shapes.GetSprite("slip"), shapes.GetSprite("curl"), shapes.GetSprite("wedge")},
                          .Burst = 6,
                          .Rate = width / 300,
                          .Life = {3.5f, 5},
                          .Area = {width, 60},
                          .Direction = {245, 295},
                          .Speed = {180, 420},
                          .Gravity = {0, -70},
                          .Size = {22, 36},
                          .Angle = {0, 360},
                          .Spin = {-320, 320},
                          .StartColor = color,
                          .EndColor = color});
    }
    return recipe;
}

}  // namespace Particles

// The options are taken by value so that the name and the recipe can be moved out of them. A
// caller that passes a named object keeps its own copy.
ParticleSystem& AddParticles(Node& parent, ParticleOptions options) {
    // A child of a rectangle is made a rectangle too, so effects work in the interface as well as
    // in the world. Just one branch runs, so the name is moved once.
    Node& node = parent.AsRect() ? parent.AddRect(std::move(options.name)) : parent.AddChild(std::move(options.name));
    node.LocalPosition = Vec3(options.at, 0);
    auto& system = node.Add<ParticleSystem>();
    system.m_Emitters = std::move(options.recipe);
    system.m_Color = options.color;
    system.m_SortingOrder = options.sortingOrder;
    system.m_PlayOnEnable = options.playOnEnable;
    return system;
}

}  // namespace Telvaro
