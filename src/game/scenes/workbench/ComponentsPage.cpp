/*
 * Builds a gallery page that shows standalone components at work in the world, with buttons to
 * drive some of them. BuildComponentsPage places captioned exhibits and lets a helper fill each
 * one. Helpers whose component a button needs return it, and the button's lambda keeps a reference
 * to it. The components therefore have to live as long as the buttons do.
 */
#include <fmt/format.h>

#include "engine/graphics/SpriteRenderer.h"
#include "game/level/flow/Fillup.h"
#include "game/prototype/standalone/BillboardCam.h"
#include "game/prototype/standalone/GridGenerator.h"
#include "game/prototype/standalone/LevelTester.h"
#include "game/prototype/standalone/MoveToScene.h"
#include "game/prototype/standalone/RandomizeMaterialColor.h"
#include "game/prototype/standalone/SpawnManager.h"
#include "game/prototype/standalone/WaveManager.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/InWorldText.h"

namespace Telvaro {

namespace {

void AddGrid(Node& exhibit) {
    auto& generator = exhibit.Add<GridGenerator>();
    generator.parentGrid = &exhibit.AddChild("Grid", {0, 0.05f, 0}).Add<Engine::Grid>();
    generator.parentGrid->m_CellSize = {0.34f, 0.26f, 1};
    // A factory, not a finished node: each call adds a new crate under the grid node that it is
    // given.
    generator.spriteTemplate = [](Node& grid) -> Node& {
        return AddSprite(grid, {.sprite = "stage/props/crate"}).GetNode();
    };
    // Two rows of seven make 14 cells. The 3 in gridOffset is the middle index of columns 0 to 6,
    // so it goes with the column count.
    generator.rows = 2;
    generator.columns = 7;
    generator.gridOffset = {3, 0};
}

RandomizeMaterialColor& AddPaintedStars(Node& exhibit) {
    auto& paint = exhibit.Add<RandomizeMaterialColor>();
    paint._randomColors = {Theme::Red, Theme::Orange, Theme::Gold, Theme::Blue, Theme::Violet};
    for (const float x : {-0.36f, 0.f, 0.36f}) {
        paint._renderers.push_back(&AddSprite(exhibit, {.sprite = "fx/star", .at = {x, 0.2f}, .size = Vec2(0.36f)}));
    }
    return paint;
}

void AddFillingArrows(Node& exhibit) {
    for (const float x : {-0.36f, 0.f, 0.36f}) AddSprite(exhibit, {.sprite = "icons/upgrade", .at = {x, 0.2f}});
    // Runs after the arrows are added, since sprites added later would not exist yet when GetAll
    // is called.
    exhibit.Add<Fillup>().GetAll();
}

WaveManager& AddWaveCounter(Node& exhibit) {
    Node& label = AddWorldLabel(exhibit, {.name = "Wave", .style = Theme::Title.Sized(64), .at = {0, 0.2f}}).GetNode();
    auto& text = label.Add<InWorldText>();
    text.m_BlinkColor = Theme::Red;

    auto& waves = exhibit.Add<WaveManager>();
    // The handler holds the text by reference, so the label must outlive its updates. The second
    // argument of UpdateText is false for wave 1 and true from wave 2 on.
    waves.WaveUpdated.Subscribe(&text, [&text](int current, int total) {
        text.UpdateText(fmt::format("Wave {} / {}", current, total), current > 1);
    });
    return waves;
}

/// Of two signs on tilted posts, one keeps facing the camera.
void AddBillboard(Node& exhibit) {
    for (const float x : {-0.25f, 0.25f}) {
        Node& post = exhibit.AddChild("Post", {x, 0, 0});
        // Both posts get the same tilt, so the sign without BillboardCam shows what the other one
        // corrects.
        post.LocalAngles = {0, 50, 25};
        Node& sign = AddSprite(post, {.sprite = "stage/props/target"}).GetNode();
        if (x > 0) sign.Add<BillboardCam>();
    }
}

}  // namespace

void BuildComponentsPage(const GalleryPage& page) {
    page.World.Add<LevelTester>();
    page.World.Add<SpawnManager>();
    AddGrid(AddWorldExhibit(page.World, "Generated grid", {0, 1.1f}));
    RandomizeMaterialColor& paint = AddPaintedStars(AddWorldExhibit(page.World, "Random colour", {-0.72f, 0}));
    AddFillingArrows(AddWorldExhibit(page.World, "Fill-up", {0.72f, 0}));
    WaveManager& waves = AddWaveCounter(AddWorldExhibit(page.World, "Wave counter", {-0.72f, -1.1f}));
    AddBillboard(AddWorldExhibit(page.World, "Billboard", {0.72f, -1.1f}));

    auto& door = page.World.Add<MoveToScene>();
    door.m_SceneIndex = ArenaSceneIndex;
    door.m_Delay = 0.3f;
    // Switched off as soon as it is set up, so that opening the page does not set off the move;
    // the "To arena" button enables it.
    door.SetEnabled(false);

    AddCommands(page.Area, {{"Recolour", [&paint] { paint.Apply(); }},
                            {"Next wave", [&waves] { waves.NextWave(); }},
                            {"To arena", [&door] { door.SetEnabled(true); }, Theme::Spend}});
}

}  // namespace Telvaro
