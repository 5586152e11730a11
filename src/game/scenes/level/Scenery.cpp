/*
 * Builds the land of a level from a Landscape's pictures and colours. Sprites go under one of
 * three parents, which decides how the night treats them: the Scenery node for what darkens, the
 * Fires node for what glows, and the caller's own node for the base fence. Sorting orders part the
 * layers, and within a layer the order of placing matters. Shadows and glows are also gathered in
 * the returned Scenery, as pointers to renderers that sit on the nodes.
 */
#include "game/scenes/level/Scenery.h"

#include "engine/assets/AssetPack.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/Fence.h"
#include "game/level/effects/SpriteFlash.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

namespace {

namespace Order {
// A lower number lies further back. Shadows come above the ground cover and below the props that
// cast them, and Fires come just above CampProps so that the flame shows in front of the hearth.
constexpr int Distance = -70;
constexpr int Ground = -60;
constexpr int Brook = -59;
constexpr int Cover = -58;
constexpr int Shadows = -55;
constexpr int Wall = -40;
constexpr int CampProps = -28;
constexpr int Fires = -26;
constexpr int FieldProps = -3;
}  // namespace Order

// Shared by the castle's walls and gates, the ivy and the camp's ground, which have to meet at one
// height.
constexpr float SillY = 1.17f;
constexpr float PalisadeY = -0.98f;

constexpr Engine::ColorProperty Dye{"_Color"};
// Haze is mixed in through the flash properties, so a hazy sprite can't use them for a flash as
// well.
constexpr Engine::ColorProperty HazeColor{"_FlashColor"};
constexpr Engine::FloatProperty HazeAmount{"_FlashAmount"};

struct Prop {
    const Sprite* Picture = nullptr;
    Vec2 At;
    float Scale = 1;
};

const Sprite* StageArt(std::string_view name) {
    return Engine::GetAssets().GetSprite("stage/" + std::string(name));
}

/// From back to front, like the field's.
std::vector<Prop> CampProps(const Landscape& land) {
    const Sprite* crate = StageArt("props/crate");
    const Sprite* barrel = StageArt("props/barrel");
    const Sprite* tent = StageArt("props/tent");
    return {
        {crate, {-1.72f, 0.92f}},
        {barrel, {-1.52f, 0.88f}},
        {land.Shrub, {-2.05f, 0.85f}},
        {land.Shrub, {1.98f, 0.9f}},
        {StageArt("props/target"), {1.62f, 0.66f}},
        {tent, {-1.8f, 0.22f}},
        {StageArt("props/rack"), {1.82f, 0.22f}},
        {StageArt("props/hearth"), {-1.68f, -0.12f}},
        {barrel, {2.04f, -0.14f}},
        {tent, {1.8f, -0.52f}},
        {StageArt("props/hay"), {-1.86f, -0.58f}},
        {crate, {-1.6f, -0.62f}, 0.8f},
    };
}

std::vector<Prop> FieldProps(const Landscape& land) {
    // Needs a landscape with exactly two kinds of tree.
    const auto [tree, otherTree] = land.Trees;
    const Sprite* shrub = land.Shrub;
    const Sprite* rock = StageArt("nature/rock");
    const Sprite* warning = StageArt("props/warning");
    return {
        {tree, {1.84f, -1.1f}},        {otherTree, {-1.88f, -1.14f}}, {warning, {1.68f, -2.36f}},
        {shrub, {-1.8f, -2.42f}},      {rock, {1.96f, -2.44f}},       {rock, {-0.3f, -3.06f}, 0.8f},
        {shrub, {-0.86f, -3.14f}},     {shrub, {1.02f, -3.16f}},      {shrub, {-1.86f, -3.1f}},
        {shrub, {0.14f, -3.36f}},      {otherTree, {1.9f, -3.4f}},    {tree, {-1.26f, -3.4f}, 1.1f},
        {tree, {1.36f, -3.46f}, 1.1f}, {tree, {-0.56f, -3.64f}},      {otherTree, {0.66f, -3.66f}},
    };
}

/// Where the landscape's kinds of cover lie, in turn.
const Vec2 CoverSpots[] = {
    {-0.46f, -1.15f}, {0.74f, -1.16f},  {0.96f, -1.46f}, {0.3f, -2.26f},  {-0.86f, -2.3f}, {-0.62f, -2.04f},
    {-1.7f, -1.5f},   {0.9f, -2.42f},   {1.7f, -1.96f},  {-1.2f, -2.44f}, {0.52f, -3.04f}, {-2, -0.16f},
    {-0.56f, -3.02f}, {-0.24f, -1.52f}, {2, 0.56f},      {0.48f, -1.84f}, {-0.2f, -3.2f},  {-1.02f, -1.74f},
};
const Vec2 GrassSpots[] = {
    {-2, 0.5f},      {1.9f, -0.06f}, {0.1f, -1.12f},  {1.24f, -1.13f},  {-0.66f, -1.42f}, {0.36f, -1.4f},
    {-0.1f, -1.88f}, {-1.9f, -1.9f}, {1.16f, -2.16f}, {-0.24f, -2.34f}, {0.74f, -2.94f},  {1.3f, -1.72f},
};
const Vec2 ReedSpots[] = {{-0.52f, -2.6f}, {1.34f, -2.56f}, {-1.5f, -2.56f}, {0.06f, -2.96f}};
// Both lie within 0.08 of the brook's height of -2.68, so they have to move along with it.
const Vec2 LilySpots[] = {{0.26f, -2.74f}, {-0.98f, -2.76f}};

SpriteRenderer& Place(Node& parent, const Prop& prop, int order) {
    auto& picture = parent.AddChild("Prop", Vec3(prop.At, 0)).Add<SpriteRenderer>();
    picture.GetNode().SetScale(prop.Scale);
    picture.m_Sprite = prop.Picture;
    picture.m_SortingOrder = order;
    return picture;
}

SpriteRenderer& Place(Node& parent, std::string_view sprite, Vec2 at, int order, float scale = 1) {
    return Place(parent, {StageArt(sprite), at, scale}, order);
}

/// The renderer's own colour is left to the day and the night.
void PlaceDyed(Node& parent, std::string_view sprite, Vec2 at, int order, Color dye) {
    Place(parent, sprite, at, order).m_Properties[Dye] = dye;
}

void AddShadow(Scenery& scenery, Vec2 at, Vec2 size) {
    scenery.Shadows.push_back(&AddSprite(scenery.Root, {.name = "Shadow",
                                                        .sprite = "stage/shadow",
                                                        .color = Colors::White.WithAlpha(0.2f),
                                                        .at = at,
                                                        .size = size,
                                                        .order = Order::Shadows}));
}

void AddStandingProps(Scenery& scenery, const std::vector<Prop>& props, int order) {
    for (const Prop& prop : props) {
        Place(scenery.Root, prop, order);
        // A picture as many pixels wide as PixelsPerUnit, at scale 0.8, is 0.8 units wide and gets
        // a shadow of 0.88 by 0.224. Without a picture the shadow has no size.
        const float width = prop.Picture ? prop.Picture->Size.x * prop.Scale / Engine::PixelsPerUnit : 0;
        AddShadow(scenery, prop.At + Vec2(0.03f, 0), {width * 1.1f, width * 0.28f});
    }
}

// The pieces share one sorting order and are added from the far mountains to the near trees. Haze
// drops from 0.7 on the rear trees to 0.35 on the front ones, which makes the front line look
// closer.
void AddDistance(Node& parent, const Landscape& land) {
    const auto placeHazy = [&](const Prop& prop, float haze) {
        Engine::MaterialProperties& look = Place(parent, prop, Order::Distance).m_Properties;
        look[HazeColor] = land.Haze;
        look[HazeAmount] = haze;
    };
    // A stream of their own keeps the trees where they are in every game.
    Engine::RandomStream scatter(5);
    // Both lines draw from the same stream, so one more draw in the rear line would shift the
    // front line too. At scale 0.4 the trees stand 0.12 to 0.28 apart and are scaled by 0.3 to
    // 0.44.
    const auto addTreeLine = [&](float y, float scale, float haze) {
        for (float x = -2.3f; x < 2.3f; x += scatter.Range(0.3f, 0.7f) * scale) {
            placeHazy({land.Trees.front(), {x, y}, scale * scatter.Range(0.75f, 1.1f)}, haze);
        }
    };
    placeHazy({StageArt("mountains"), {0, 2.04f}}, land.MountainHaze);
    // Seven tenths haze, the same share as the rear trees: a channel of 0.2 in the ground and 1 in
    // the haze gives 0.76.
    PlaceDyed(parent, "hills", {0, 1.88f}, Order::Distance, Lerp(land.Ground, land.Haze, 0.7f));
    addTreeLine(1.86f, 0.4f, 0.7f);
    placeHazy({land.Landmark, {0.7f, 1.9f}, 0.52f}, 0.3f);
    addTreeLine(1.68f, 0.5f, 0.35f);
}

void AddGround(Node& parent, const Landscape& land) {
    PlaceDyed(parent, "field", {0, -0.9f}, Order::Ground, land.Ground);
    PlaceDyed(parent, "camp_ground", {0, SillY}, Order::Ground, land.Soil);
    for (std::size_t i = 0; i < std::size(CoverSpots); ++i) {
        // Deals the kinds out in turn: with three of them, spots 0, 3 and 6 get the first. The
        // landscape must list at least one kind.
        Place(parent, {land.Cover[i % land.Cover.size()], CoverSpots[i]}, Order::Cover);
    }
}

void AddGreenery(Node& parent, const Landscape& land) {
    for (const Vec2& at : GrassSpots) PlaceDyed(parent, "nature/tuft", at, Order::Cover, land.Ground);
    for (const Vec2& at : ReedSpots) Place(parent, "nature/reeds", at, Order::Cover);
    for (const Vec2& at : LilySpots) Place(parent, "nature/lily", at, Order::Cover);
    Place(parent, "castle/ivy", {1.38f, SillY}, Order::Wall);
    Place(parent, "castle/ivy", {-1.39f, SillY}, Order::Wall, 0.75f);
}

void AddCastle(Node& parent, Color stone) {
    const auto build = [&](std::string_view part, Vec2 at) { PlaceDyed(parent, part, at, Order::Wall, stone); };
    // Walls and gates together make one row of eight pieces, 0.7 apart from -2.45 to 2.45.
    for (const float x : {-2.45f, -1.75f, 1.75f, 2.45f}) build("castle/wall", {x, SillY});
    for (const float x : {-1.05f, -0.35f, 0.35f, 1.05f}) build("castle/gate", {x, SillY});
    for (const float side : {-1.f, 1.f}) {
        build("castle/tower", {side * 1.66f, 1.12f});
        // BuildScenery puts two flames at these same spots, so a torch and its fire must move
        // together.
        Place(parent, "castle/torch", {side * 0.7f, 1.5f}, Order::Wall);
    }
    Place(parent, "castle/banner", {0, 1.68f}, Order::Wall);
}

/// Leaves a gap where the soldiers jump into the field.
void AddPalisade(Node& parent) {
    // Pieces stand from -0.5 to 2.332 on the right, and at -1.55, -2.022 and -2.494 on the left.
    // That leaves 1.05 between the two runs, against a stride of 0.472 elsewhere.
    constexpr float Stride = 0.472f;
    for (float x = -0.5f; x < 2.7f; x += Stride) Place(parent, "fences/palisade", {x, PalisadeY}, Order::FieldProps);
    for (float x = -1.55f; x > -2.7f; x -= Stride) Place(parent, "fences/palisade", {x, PalisadeY}, Order::FieldProps);
    Place(parent, "fences/gatepost", {-0.75f, -1}, Order::FieldProps);
}

Health& AddBaseFence(Node& parent) {
    SpriteRenderer& picture = Place(parent, "fences/base", {-1.35f, -1.6f}, Order::FieldProps);
    auto& fence = picture.GetNode().Add<Fence>();
    fence.m_Flash = &picture.GetNode().Add<SpriteFlash>();
    fence.m_Flash->m_Renderers = {&picture};
    fence.m_Health = &picture.GetNode().Add<Health>();
    fence.m_Health->Init(GetCatalogue().Rules.BaseHealth);
    return *fence.m_Health;
}

/// Returns its glow.
SpriteRenderer& AddFire(Node& parent, Vec2 at, float scale, float flickerTime) {
    SpriteRenderer& glow = Place(parent, "glow", at + Vec2(0, 0.06f), Order::Fires, scale);
    glow.m_Color = Color::Hex(0x9a5a1c, 0);
    glow.m_Additive = true;
    Node& flame = Place(parent, "castle/flame", at, Order::Fires, scale).GetNode();
    Tween::Scale(flame, Vec3(0.88f, 1.16f, 1) * scale, flickerTime)
        .Eased(Ease::InOutSine)
        .Cycles(Endless, CycleMode::Yoyo);
    // The glow pulses 1.7 times slower than its flame, 0.391 against 0.23 for the first torch, so
    // that the two don't beat together.
    Tween::Scale(glow.GetNode(), 0.92f * scale, flickerTime * 1.7f)
        .Eased(Ease::InOutSine)
        .Cycles(Endless, CycleMode::Yoyo);
    return glow;
}

}  // namespace

Scenery BuildScenery(Node& parent, const Landscape& land) {
    Node& root = parent.AddChild("Scenery");
    // Kept apart from the root, which the night darkens.
    Node& fires = parent.AddChild("Fires");
    AddDistance(root, land);
    AddGround(root, land);
    // Glowing water joins the fires and so escapes the darkening.
    PlaceDyed(land.WaterGlows ? fires : root, "brook", {0, -2.68f}, Order::Brook, land.Water);
    AddCastle(root, land.Stone);
    // Follows the castle because the ivy shares the walls' sorting order and has to lie over them.
    if (land.IsLush) AddGreenery(root, land);
    AddPalisade(root);

    // The base stays lit by night, like the units that fight over it.
    Scenery scenery{.Root = root, .Base = AddBaseFence(parent)};
    // The fence isn't in the lists of standing props, so its shadow is added by hand, 0.06 to the
    // right of it and 0.06 below.
    AddShadow(scenery, {-1.29f, -1.66f}, {0.2f, 1.36f});
    AddStandingProps(scenery, CampProps(land), Order::CampProps);
    AddStandingProps(scenery, FieldProps(land), Order::FieldProps);

    // Three different flicker times keep the fires out of step. The third burns on the hearth,
    // which CampProps places at almost the same spot.
    scenery.Glows = {&AddFire(fires, {-0.7f, 1.5f}, 1, 0.23f), &AddFire(fires, {0.7f, 1.5f}, 1, 0.29f),
                     &AddFire(fires, {-1.68f, -0.11f}, 1.4f, 0.26f)};
    return scenery;
}

}  // namespace Telvaro
