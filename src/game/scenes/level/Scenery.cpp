#include "game/scenes/level/Scenery.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/Fence.h"
#include "game/level/effects/SpriteFlash.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

namespace {

namespace Order {
constexpr int Distance = -70;
constexpr int Ground = -60;
constexpr int Shadows = -55;
constexpr int Wall = -40;
constexpr int CampProps = -28;
constexpr int Fires = -26;
constexpr int FieldProps = -3;
}  // namespace Order

constexpr float SillY = 1.17f;
constexpr float PalisadeY = -0.98f;

/// A part of "stage/props". Each table runs from back to front.
struct Prop {
    std::string_view Name;
    Vec2 At;
    float Scale = 1;
};

const std::vector<Prop> CampProps{
    {"crate", {-1.72f, 0.92f}}, {"barrel", {-1.52f, 0.88f}},  {"bush", {-2.05f, 0.85f}},
    {"bush", {1.98f, 0.9f}},    {"target", {1.62f, 0.66f}},   {"tent", {-1.8f, 0.22f}},
    {"rack", {1.82f, 0.22f}},   {"hearth", {-1.68f, -0.12f}}, {"barrel", {2.04f, -0.14f}},
    {"tent", {1.8f, -0.52f}},   {"hay", {-1.86f, -0.58f}},    {"crate", {-1.6f, -0.62f}, 0.8f},
};

const std::vector<Prop> FieldProps{
    {"snag", {1.84f, -1.1f}},         {"oak", {-1.88f, -1.14f}},       {"warning", {1.68f, -2.36f}},
    {"garden", {-1.8f, -2.42f}},      {"rock", {1.96f, -2.44f}},       {"toadstools", {0.52f, -3.04f}},
    {"rock", {-0.3f, -3.06f}, 0.8f},  {"bush", {-0.86f, -3.14f}},      {"bush", {1.02f, -3.16f}, 1.1f},
    {"bush", {-1.86f, -3.1f}},        {"oak", {1.9f, -3.4f}, 1.1f},    {"bush", {0.14f, -3.36f}, 1.2f},
    {"pine", {-1.26f, -3.48f}, 1.1f}, {"pine", {1.36f, -3.54f}, 1.1f}, {"pine", {-0.56f, -3.72f}},
    {"oak", {0.72f, -3.78f}},
};

/// Flat enough to be walked over.
const std::vector<Prop> GroundCover{
    {"tuft", {-2, 0.5f}},         {"daisies", {2, 0.56f}},       {"tuft", {1.9f, -0.06f}},
    {"clover", {-2, -0.16f}},     {"daisies", {-0.46f, -1.13f}}, {"tuft", {0.1f, -1.12f}},
    {"clover", {0.74f, -1.14f}},  {"tuft", {1.24f, -1.13f}},     {"stones", {0.96f, -1.42f}},
    {"tuft", {-0.2f, -1.46f}},    {"daisies", {-1.7f, -1.5f}},   {"tuft", {-1.06f, -1.78f}},
    {"tuft", {0.46f, -1.9f}},     {"tuft", {-1.9f, -1.9f}},      {"stones", {1.7f, -1.96f}},
    {"stones", {-0.62f, -2.08f}}, {"tuft", {1.16f, -2.16f}},     {"daisies", {0.3f, -2.26f}},
    {"clover", {-0.86f, -2.3f}},  {"tuft", {-0.24f, -2.34f}},    {"daisies", {-1.2f, -2.44f}},
    {"clover", {0.9f, -2.42f}},   {"reeds", {-0.52f, -2.6f}},    {"reeds", {1.34f, -2.56f}},
    {"reeds", {-1.5f, -2.56f}},   {"lily", {0.26f, -2.74f}},     {"lily", {-0.98f, -2.76f}},
    {"reeds", {0.06f, -2.96f}},   {"daisies", {-0.56f, -3.02f}}, {"tuft", {0.74f, -2.94f}},
    {"clover", {-0.2f, -3.2f}},
};

SpriteRenderer& Place(Node& parent, std::string_view sprite, Vec2 at, int order, float scale = 1) {
    return AddSprite(parent, {.name = std::string(sprite),
                              .sprite = "stage/" + std::string(sprite),
                              .at = at,
                              .scale = scale,
                              .order = order});
}

SpriteRenderer& PlaceProp(Node& parent, const Prop& prop, int order) {
    return Place(parent, "props/" + std::string(prop.Name), prop.At, order, prop.Scale);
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
        const Sprite* picture = PlaceProp(scenery.Root, prop, order).m_Sprite;
        const float width = picture ? picture->Size.x * prop.Scale / Engine::PixelsPerUnit : 0;
        AddShadow(scenery, prop.At + Vec2(0.03f, 0), {width * 1.1f, width * 0.28f});
    }
}

void AddCastle(Node& parent) {
    for (const float x : {-2.45f, -1.75f, 1.75f, 2.45f}) Place(parent, "castle/wall", {x, SillY}, Order::Wall);
    for (const float x : {-1.05f, -0.35f, 0.35f, 1.05f}) Place(parent, "castle/gate", {x, SillY}, Order::Wall);
    for (const float side : {-1.f, 1.f}) {
        Place(parent, "castle/tower", {side * 1.66f, 1.12f}, Order::Wall);
        Place(parent, "castle/torch", {side * 0.7f, 1.5f}, Order::Wall);
    }
    Place(parent, "castle/banner", {0, 1.68f}, Order::Wall);
    Place(parent, "castle/ivy", {1.38f, SillY}, Order::Wall);
    Place(parent, "castle/ivy", {-1.39f, SillY}, Order::Wall, 0.75f);
}

/// Leaves a gap where the soldiers jump into the field.
void AddPalisade(Node& parent) {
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
    Tween::Scale(glow.GetNode(), 0.92f * scale, flickerTime * 1.7f)
        .Eased(Ease::InOutSine)
        .Cycles(Endless, CycleMode::Yoyo);
    return glow;
}

}  // namespace

Scenery BuildScenery(Node& parent) {
    Node& root = parent.AddChild("Scenery");
    Place(root, "mountains", {0, 2.04f}, Order::Distance);
    Place(root, "forest", {0, 1.94f}, Order::Distance);
    Place(root, "field", {0, -0.9f}, Order::Ground);
    Place(root, "camp_ground", {0, SillY}, Order::Ground);
    for (const Prop& prop : GroundCover) PlaceProp(root, prop, Order::Ground);
    AddCastle(root);
    AddPalisade(root);

    // The base stays lit by night, like the units that fight over it.
    Scenery scenery{.Root = root, .Base = AddBaseFence(parent)};
    AddShadow(scenery, {-1.29f, -1.66f}, {0.2f, 1.36f});
    AddStandingProps(scenery, CampProps, Order::CampProps);
    AddStandingProps(scenery, FieldProps, Order::FieldProps);

    Node& fires = parent.AddChild("Fires");
    scenery.Glows = {&AddFire(fires, {-0.7f, 1.5f}, 1, 0.23f), &AddFire(fires, {0.7f, 1.5f}, 1, 0.29f),
                     &AddFire(fires, {-1.68f, -0.11f}, 1.4f, 0.26f)};
    return scenery;
}

}  // namespace Telvaro
