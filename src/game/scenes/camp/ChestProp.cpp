/*
 * Builds the chest as a sorting group with a shadow, a body, a burst of particles and a hand, and
 * hands them to the `Chest` component. Its two clips squash the body while they swap the closed,
 * ajar and open pictures. The clip lengths and the durations given to `Chest` come from the same
 * constants, so the two stay in step.
 */
#include "game/scenes/camp/ChestProp.h"

#include <memory>
#include <vector>

#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/camp/Chest.h"
#include "game/scenes/Theme.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

namespace {

// Places the whole chest among other things; the orders 1 to 3 used on its parts count only inside
// its group.
constexpr int ChestOrder = 5;
// Also the time of the clip's last key, so that the bounce ends exactly with the clip. The earlier
// keys are fixed times and have to stay below it.
constexpr float OpenDuration = 0.45f;
constexpr float CloseDuration = 0.3f;

/// Squashes and stretches the chest, wider as it gets lower.
std::vector<Engine::AnimationClip::Track> Bounce(std::initializer_list<Engine::Curve::Key> heights) {
    Engine::Curve widths;
    // Width and height always add up to 2: a height of 0.8 gives a width of 1.2, and 1.18 gives
    // 0.82.
    for (const Engine::Curve::Key& key : heights) widths.AddKey({key.Time, 2 - key.Value});
    return {{.Moves = Engine::AnimationClip::Channel::ScaleX, .Values = widths},
            {.Moves = Engine::AnimationClip::Channel::ScaleY, .Values = heights}};
}

std::vector<Engine::AnimationClip> ChestClips() {
    const Sprite* closed = Art("camp/chest/closed");
    const Sprite* ajar = Art("camp/chest/ajar");
    const Sprite* open = Art("camp/chest/open");
    // The pictures change while the chest moves fastest: ajar at 0.15, just after the deepest
    // squash at 0.12, and open at 0.23, just before the tallest stretch at 0.26. Both clips begin
    // and end at a scale of 1, so one can follow the other without a jump.
    return {{.Name = Chest::OpenChest1,
             .Duration = OpenDuration,
             .Tracks = Bounce({{0, 1}, {0.12f, 0.8f}, {0.26f, 1.18f}, {0.36f, 0.94f}, {OpenDuration, 1}}),
             .Frames = {{0, closed}, {0.15f, ajar}, {0.23f, open}}},
            {.Name = Chest::CloseChest,
             .Duration = CloseDuration,
             .Tracks = Bounce({{0, 1}, {0.06f, 1.06f}, {0.17f, 0.86f}, {CloseDuration, 1}}),
             .Frames = {{0, open}, {0.06f, ajar}, {0.13f, closed}}}};
}

}  // namespace

Chest& BuildChest(Node& parent, float y) {
    Node& node = parent.AddChild("Chest", {0, y, 0});
    node.Add<Engine::SortingGroup>().m_SortingOrder = ChestOrder;
    auto& chest = node.Add<Chest>();
    chest.m_ChestMoveDuration = 0.5f;
    chest.m_OpenAnimationDuration = OpenDuration;
    chest.m_CloseAnimationDuration = CloseDuration;
    chest.m_HideX = 2.8f;
    chest.m_SlideSound = "chest_slide";
    chest.m_OpenSound = "chest_open";
    chest.m_CloseSound = "chest_close";

    chest.m_Collider = &node.Add<BoxCollider>();
    chest.m_Collider->m_Size = {0.9f, 0.64f};

    AddSprite(node, {.name = "Shadow", .sprite = "units/shadow", .at = {0, -0.21f}, .size = Vec2(0.72f, 0.16f)});
    // The clips scale this node, while the 1.15 belongs to the sprite beneath it and is not
    // overwritten. As the node lies 0.22 below the chest's origin, the squash works towards the
    // base and not the middle.
    Node& body = node.AddChild("Body", {0, -0.22f, 0});
    chest.m_Renderer = &AddSprite(body, {.sprite = "camp/chest/closed", .scale = 1.15f, .order = 1});
    // The animator moves the body through its only joint and puts the clip's frames into the
    // renderer, so it needs both.
    chest.m_Animator = &node.Add<Animator>();
    chest.m_Animator->m_Clips = std::make_shared<const std::vector<Engine::AnimationClip>>(ChestClips());
    chest.m_Animator->m_Joints = {&body};
    chest.m_Animator->m_Renderer = chest.m_Renderer;

    chest.m_OpenParticle = &AddParticles(
        node, {.name = "Burst", .recipe = Particles::ChestOpening(), .at = {0, 0.08f}, .sortingOrder = 2});

    // The hand starts out fully transparent, and `Chest` gets both its node and its renderer.
    chest.m_HandTransform = &node.AddChild("Hand", {0.12f, -0.04f, 0});
    chest.m_HandTransform->LocalAngles.z = 40;
    chest.m_HandRenderer =
        &AddSprite(*chest.m_HandTransform,
                   {.sprite = "icons/hand", .color = Colors::White.WithAlpha(0), .scale = 1.3f, .order = 3});
    return chest;
}

}  // namespace Telvaro
