/*
 * Builds the sky of a level and fills in the AmbienceController that runs it. BuildAmbience
 * creates the controller first, and the helpers then add sprites under the sky node and record
 * them in its fields and lists. Some steps read what earlier ones stored: the sky sprite takes the
 * day colour, and the moon's glow takes its range. The scenery's glows, root and shadows are
 * joined on at the end.
 */
#include "game/scenes/level/Ambience.h"

#include <fmt/format.h>

#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Landscape.h"
#include "game/level/flow/AmbienceController.h"
#include "game/scenes/Theme.h"
#include "game/scenes/level/Scenery.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

namespace {

namespace Order {
// Lower numbers lie further back, so the sun and moon pass in front of the stars and behind the
// clouds.
constexpr int Sky = -100;
constexpr int Stars = -98;
constexpr int SunAndMoon = -95;
constexpr int Clouds = -90;
constexpr int Weather = -22;
constexpr int Fireflies = -2;
}  // namespace Order

/// Out of sight on the widest screen.
constexpr float Offstage = 2.9f;
constexpr float SunY = 2.22f;

// The sun starts at the x the controller itself holds, so that value has to be set before this
// runs. The moon starts out of sight on the right, and the level opens by day.
void AddSunAndMoon(Node& sky, AmbienceController& ambience) {
    ambience.m_SunRenderer = &AddSprite(sky, {.name = "Sun",
                                              .sprite = "stage/heavens/sun",
                                              .at = {ambience.m_SunAppearX, SunY},
                                              .order = Order::SunAndMoon});
    ambience.m_SunTransform = &ambience.m_SunRenderer->GetNode();
    ambience.m_SunBreathRange = {1, 1.07f};
    ambience.m_SunBreathDuration = 1.6f;

    ambience.m_MoonRenderer = &AddSprite(
        sky,
        {.name = "Moon", .sprite = "stage/heavens/moon", .at = {Offstage, SunY - 0.05f}, .order = Order::SunAndMoon});
    ambience.m_MoonTransform = &ambience.m_MoonRenderer->GetNode();
    ambience.m_MoonGlowRange = {0.35f, 0.6f};
    ambience.m_MoonGlowDuration = 2;
    ambience.m_MoonHoverDelta = 0.03f;
    // It is a child of the moon and so travels with it, and the stars' order puts it behind the
    // moon's disc. Its alpha starts at the low end of the glow range, 0.35, which is why the range
    // is set first.
    ambience.m_MoonGlow =
        &AddSprite(*ambience.m_MoonTransform, {.name = "MoonGlow",
                                               .sprite = "stage/glow",
                                               .color = Color::Hex(0xcfd8ff, ambience.m_MoonGlowRange.x),
                                               .scale = 1.2f,
                                               .order = Order::Stars});
}

// Every cloud goes into m_CloudRenderers, and also into one of two lists: three that begin in the
// sky, and seven that wait out of sight on the left.
void AddClouds(Node& sky, AmbienceController& ambience) {
    const auto addCloud = [&](Vec2 at) {
        // The number of clouds so far picks the picture, so the three cycle across both lists: the
        // fourth cloud, the first of those waiting, gets 3 % 3 = 0 again.
        const std::string sprite = fmt::format("stage/heavens/cloud{}", ambience.m_CloudRenderers.size() % 3);
        SpriteRenderer& cloud = AddSprite(sky, {.name = "Cloud", .sprite = sprite, .at = at, .order = Order::Clouds});
        ambience.m_CloudRenderers.push_back(&cloud);
        return &cloud.GetNode();
    };
    for (const Vec2& at : {Vec2(-0.2f, 2.46f), Vec2(0.9f, 2.28f), Vec2(-1.5f, 2.84f)}) {
        ambience.m_StartClouds.push_back(addCloud(at));
    }
    for (const float y : {2.52f, 2.26f, 2.84f, 2.42f, 2.32f, 3.f, 2.56f}) {
        ambience.m_Clouds.push_back(addCloud({-Offstage, y}));
    }
    ambience.m_StartCloudDurationRange = {90, 130};
    ambience.m_DurationRange = {90, 130};
    ambience.m_Interval = 14;
}

// Stars and fireflies share the same lists, so the controller treats them alike. The random
// numbers are drawn in a fixed sequence, so another draw or a changed count moves everything
// placed after it.
void AddStars(Node& sky, AmbienceController& ambience, bool withFireflies) {
    // A stream of their own keeps the constellations the same in every game.
    Engine::RandomStream scatter(11);
    const auto addRow = [&](int count, Vec2 heights, const SpriteArgs& look) {
        for (int i = 0; i < count; ++i) {
            // Each star falls at random within its own slot, which avoids clumps and gaps. For 22
            // stars a slot is 4.2 / 22, about 0.19 wide. With a count of zero the loop never gets
            // to the division.
            const float x =
                Engine::Lerp(-2.1f, 2.1f, (static_cast<float>(i) + scatter.Value()) / static_cast<float>(count));
            SpriteRenderer& star = AddSprite(sky, look);
            // Stars start fully clear, since the level opens by day, but keep the rest of their
            // colour for fading in.
            star.m_Color.a = 0;
            star.GetNode().LocalPosition = {x, scatter.Range(heights.x, heights.y), 0};
            star.GetNode().SetScale(look.scale * scatter.Range(0.35f, 1.f));
            ambience.m_Stars.push_back(&star.GetNode());
            ambience.m_StarRenderers.push_back(&star);
        }
    };
    const SpriteArgs star{.name = "Star", .sprite = "stage/heavens/star", .order = Order::Stars};
    addRow(22, {2.2f, 2.7f}, star);
    addRow(18, {2.7f, 3.2f}, star);
    // The fireflies come last, so leaving them out does not disturb the stars' positions.
    addRow(withFireflies ? 16 : 0, {-3.1f, -2.25f},
           {.name = "Firefly",
            .sprite = "stage/glow",
            .color = Color::Hex(0xeaff7a),
            .scale = 0.13f,
            .order = Order::Fireflies});
    ambience.m_StarShowDurationRange = {1, 2.8f};
    ambience.m_StarEffectDelayRange = {1.5f, 6};
    ambience.m_StarPunchStrength = 0.008f;
    ambience.m_StarPunchDuration = 0.6f;
}

/// It passes behind the cells and the fight.
void AddWeather(Node& sky, const Weather& weather) {
    // The particle recipe gets the view in pixels, hence the conversion from world units. The
    // picture is dereferenced below without a test, so callers must check it first, as
    // BuildAmbience does.
    const Vec2 widestView = Vec2(4.6f, 7) * Engine::PixelsPerUnit;
    AddParticles(sky, {.name = "Weather",
                       .recipe = Particles::Flurry(*weather.Picture, weather.Size, weather.Wind, widestView),
                       .color = weather.Tint,
                       .sortingOrder = Order::Weather,
                       .playOnEnable = true});
}

}  // namespace

void BuildAmbience(Node& parent, const Scenery& scenery, const Landscape& land) {
    Node& sky = parent.AddChild("Ambience");
    auto& ambience = sky.Add<AmbienceController>();
    ambience.m_TurnDaySound = "turn_day";
    ambience.m_TurnNightSound = "turn_night";
    ambience.m_DayAmbience = "day_ambience";
    ambience.m_NightAmbience = "night_ambience";
    ambience.m_StartX = -Offstage;
    ambience.m_EndX = Offstage;

    ambience.m_DaySkyColor = land.Sky;
    ambience.m_NightSkyColor = Color::Hex(0x4a3688);
    ambience.m_Sky = &AddSprite(sky, {.name = "Sky",
                                      .sprite = "stage/sky",
                                      .color = ambience.m_DaySkyColor,
                                      .at = {0, 2.75f},
                                      .size = Vec2(5, 2),
                                      .order = Order::Sky});
    AddSunAndMoon(sky, ambience);
    AddClouds(sky, ambience);
    AddStars(sky, ambience, land.IsLush);
    if (land.Air.Picture) AddWeather(sky, land.Air);
    // The scenery's glows join the star renderers but not m_Stars, so that list is the shorter one
    // if there are any. Appending them after AddStars keeps the same index for a star in both
    // lists.
    ambience.m_StarRenderers.insert(ambience.m_StarRenderers.end(), scenery.Glows.begin(), scenery.Glows.end());

    // Units and gear keep their own colours by night, which is what sets the fight off from the ground.
    ambience.NightTint = land.Night;
    ambience.m_EnvTransform = &scenery.Root;
    ambience.m_ShadowSprites = scenery.Shadows;
    // Keep this last, when the tint, the scenery root and the shadows are in place.
    ambience.GetTintSprites();
}

}  // namespace Telvaro
