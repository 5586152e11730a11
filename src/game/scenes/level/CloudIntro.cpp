/*
 * Builds the opening of a level on a layer above the scene: a high sky, the level's title and a
 * bank of clouds below them. Drifting and flapping start as soon as the pieces are built, while
 * the clouds are sorted into two lists with a destination for each, ready for the CloudsManager to
 * part them. The intro text is made apart from the layer.
 */
#include "game/scenes/level/CloudIntro.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Catalogue.h"
#include "game/foundation/Stored.h"
#include "game/level/flow/CloudsManager.h"
#include "game/scenes/Theme.h"
#include "game/scenes/theme/Flourishes.h"

namespace Telvaro {

namespace {

constexpr int IntroOrder = 600;

// The target is worked out from where the node stands now, so place the sprite before calling
// this. The motion lasts 6 seconds at an even speed.
void Drift(SpriteRenderer& thing, Vec2 by) {
    Node& node = thing.GetNode();
    Tween::LocalPosition(node, node.LocalPosition + Vec3(by, 0), 6).Eased(Ease::Linear);
}

void AddHighSky(Node& layer) {
    AddSprite(layer, {.name = "HighSky", .sprite = "stage/sky", .color = Color::Hex(0x8ad6ff), .size = Vec2(5, 7)});
    Node& sun =
        AddSprite(layer, {.name = "Sun", .sprite = "stage/heavens/sun", .at = {0, 1.96f}, .scale = 1.4f}).GetNode();
    sun.Add<Turning>();
    Drift(AddSprite(layer, {.sprite = "stage/heavens/cloud0", .at = {-0.5f, 1.74f}, .scale = 1.2f}), {-0.2f, 0});
    Drift(AddSprite(layer, {.sprite = "stage/heavens/cloud2", .at = {0.5f, 1.7f}, .scale = 1.2f}), {0.2f, 0});
    Drift(AddSprite(layer, {.sprite = "stage/heavens/cloud1", .at = {1.1f, 2.5f}}), {0.3f, 0});
    Drift(AddSprite(layer, {.sprite = "stage/heavens/cloud2", .at = {-1.5f, 2.3f}}), {0.3f, 0});
    Drift(AddSprite(layer, {.sprite = "stage/heavens/cloud0", .at = {-1.1f, -1.6f}}), {0.4f, 0});
    Drift(AddSprite(layer, {.name = "Balloon", .sprite = "stage/balloon", .at = {0.95f, -1.6f}}), {-0.25f, 0.3f});
    for (const Vec2& at : {Vec2(-0.5f, -1.2f), Vec2(-0.8f, -1.05f), Vec2(-0.85f, -1.3f)}) {
        SpriteRenderer& bird = AddSprite(layer, {.name = "Bird", .sprite = "stage/heavens/bird", .at = at});
        Drift(bird, {0.7f, 0.15f});
        // Scaling y from 1 to -0.5 and back makes the wings beat. The position sets the pace, so
        // the birds fall out of step: x = -0.5 gives about 0.42 seconds and x = -0.85 about 0.36.
        // A bird at x = -3 or less would get no positive duration.
        Tween::Scale(bird.GetNode(), Vec3(1, -0.5f, 1), 0.5f + at.x / 6)
            .Eased(Ease::InOutSine)
            .Cycles(12, CycleMode::Yoyo);
    }
}

void AddTitle(Node& layer) {
    const int level = Stored::LevelNumber();
    AddWorldLabel(layer,
                  {.name = "Level", .text = fmt::format("Level {}", level), .style = Theme::Title, .at = {0, 1.24f}});

    // Levels count from 1, and those past the end of the list keep the last world: with 5 names,
    // level 7 gives min(7, 5) - 1 = 4. An empty list has to leave early, as 0 - 1 would wrap round
    // to a huge index. A level of 0 would do the same, so the stored number must be at least 1.
    const std::vector<std::string>& worlds = GetCatalogue().Worlds.m_Names;
    if (worlds.empty()) return;
    const std::string& world = worlds[std::min<std::size_t>(level, worlds.size()) - 1];
    AddWorldLabel(layer, {.name = "World", .text = world, .style = Theme::Display, .at = {0, 0.9f}});
}

/// Runs from the foot of the high sky to below the tallest screen, once the layer has risen.
void AddCloudBank(Node& layer, CloudsManager& clouds) {
    constexpr int Rows = 11;
    constexpr float TopY = -2.95f;
    constexpr float BottomY = -CloudsManager::RisenY - 3.2f;
    for (int row = 0; row < Rows; ++row) {
        // Dividing by Rows - 1 puts the first row exactly at TopY and the last at BottomY.
        const float y = Engine::Lerp(TopY, BottomY, static_cast<float>(row) / (Rows - 1));
        // Repeats every three rows, setting the clouds 0.9, 1.12 and 1.34 from the middle so that
        // the edge looks ragged.
        const float stagger = static_cast<float>(row % 3) * 0.22f;
        // Even rows begin on the left and odd rows on the right. The second cloud of a row hangs
        // 0.3 lower than the first.
        const float backSide = row % 2 == 0 ? -1 : 1;
        for (const float side : {backSide, -backSide}) {
            const Vec2 at{side * (0.9f + stagger), side == backSide ? y : y - 0.3f};
            Node& cloud = AddSprite(layer, {.name = "Cloud", .sprite = "stage/curtain", .at = at}).GetNode();
            // Both clouds of a row face the same way, because this takes the row's sign and not
            // the cloud's own side. The side decides the list below, so clouds left of the middle
            // leave to the left.
            cloud.LocalScale.x = backSide;
            (side < 0 ? clouds.m_CloudsToGoLeft : clouds.m_CloudsToGoRight).push_back(&cloud);
        }
    }
    clouds.m_LeftDestX = -4.4f;
    clouds.m_RightDestX = 4.4f;
}

}  // namespace

CloudsManager& BuildCloudIntro(Node& parent) {
    Node& layer = parent.AddChild("CloudIntro");
    // The group lifts the whole layer to IntroOrder. The intro text is a child of the parent and
    // not of this layer, so it needs an order of its own, one higher, to show in front.
    layer.Add<Engine::SortingGroup>().m_SortingOrder = IntroOrder;
    auto& clouds = layer.Add<CloudsManager>();
    clouds.m_CloudSfx = "clouds";
    AddHighSky(layer);
    AddTitle(layer);
    AddCloudBank(layer, clouds);

    // The text stands still while the sky slides up behind it.
    clouds.m_StartingText =
        &AddWorldLabel(parent, {.name = "IntroText",
                                .text = "<color=#ffe680>By day</color>, open the chest and\n"
                                        "drag gear under your doors.\n\n"
                                        "<color=#9ad8ff>By night</color>, your soldiers fight.\n"
                                        "Hold out for 30 nights!",
                                .style = Theme::Heading.Sized(66).Tinted(Colors::White.WithAlpha(0)),
                                .at = {0, -0.2f},
                                .order = IntroOrder + 1});
    return clouds;
}

}  // namespace Telvaro
