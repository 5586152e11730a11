/*
 * Paints a title backdrop into whatever rectangle it is given: the sky first, then the title
 * group, the skyline and the ground. Nothing is kept between calls.
 */
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"

namespace Telvaro {
namespace {

// The sky's lights, the title, the skyline and the ground are placed from this one height, so
// changing it moves them together: the afterglow starts at 640 and the skyline at 330.
constexpr float GroundHeight = 340;

void AddSky(RectNode& parent) {
    AddImage(parent, {.name = "Sky", .sprite = "ui/solid", .color = Color::Hex(0x1d1640), .at = Inset(-8)});
    AddImage(parent, {.name = "Twilight",
                      .sprite = "ui/gradient",
                      .color = Color::Hex(0x8a3fb5),
                      .at = Fill({-8, 0, -8, GroundHeight + 300})});
    // The width of 0 is not used: `AddRect` takes the length of a stretched axis from its margins.
    AddImage(parent, {.name = "Afterglow",
                      .sprite = "ui/gradient",
                      .color = Color::Hex(0xffa05c),
                      .at = AlongBottom(GroundHeight + 300, -8),
                      .size = Vec2(0, 640)});
    AddImage(parent, {.name = "Sunset",
                      .sprite = "ui/glow",
                      .color = Theme::GoldLight,
                      .at = Bottom(GroundHeight - 60),
                      .size = Vec2(1100)});

    // Shares of the screen's width and height, and a size.
    const Vec3 stars[] = {{0.08f, 0.95f, 34}, {0.2f, 0.89f, 20},  {0.06f, 0.79f, 24}, {0.34f, 0.97f, 18},
                          {0.6f, 0.975f, 26}, {0.79f, 0.94f, 20}, {0.92f, 0.88f, 40}, {0.86f, 0.78f, 18},
                          {0.96f, 0.97f, 18}, {0.12f, 0.58f, 22}, {0.9f, 0.57f, 26}};
    // `Vec2(star)` drops z, so the first entry is anchored at 8% of the width and 95% of the
    // height, and is 34 by 34 on a screen of any size.
    for (const Vec3& star : stars) {
        AddImage(parent, {.name = "Star",
                          .sprite = "ui/sparkle",
                          .color = Theme::Parchment,
                          .at = Anchored(Vec2(star)),
                          .size = Vec2(star.z)});
    }
}

}  // namespace

void AddTitlePicture(RectNode& parent) {
    AddSky(parent);

    RectNode& title = AddRect(parent, {.name = "Title", .at = Fill({.Top = 60, .Bottom = GroundHeight + 760})});
    AddRays(title, {.color = Theme::GoldLight.WithAlpha(0.5f), .at = Centre(0, 90), .size = 1150});
    AddImage(title, {.name = "Crest", .sprite = "shell/crest", .at = Centre(0, 110)});
    AddImage(title, {.name = "Wordmark", .sprite = "shell/wordmark", .at = Centre(0, -200)});

    AddImage(parent,
             {.name = "Skyline", .sprite = "shell/skyline", .at = Bottom(GroundHeight - 10), .size = Vec2(1458, 810)});
    // Starts 8 beyond the edge and is 8 taller to make up for it, so its top stays at 340, ten
    // above the skyline's foot at 330.
    AddImage(parent, {.name = "Ground",
                      .sprite = "ui/solid",
                      .color = Theme::Midnight,
                      .at = AlongBottom(-8, -8),
                      .size = Vec2(0, GroundHeight + 8)});
}

}  // namespace Telvaro
