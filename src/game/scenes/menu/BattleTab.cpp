/*
 * Builds the menu's battle page: a painted sky and ground, and before them a browser of world
 * tiles with its arrows, name ribbon and buttons. The browser's parts are built and given to
 * WorldInfoUI first; AddBattleTab then lends the play button to MainUi as well, so both work on
 * one button. Layers follow the order of adding, which is why the landscape goes in first.
 */
#include "game/scenes/menu/MenuScreens.h"

#include "game/data/Catalogue.h"
#include "game/menu/MainUi.h"
#include "game/menu/WorldChunkUI.h"
#include "game/menu/WorldInfoUI.h"
#include "game/scenes/menu/TabPage.h"
#include "game/scenes/theme/Particles.h"
#include "game/scenes/theme/ShowWhile.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {
namespace {

constexpr float TileScale = 1.2f;
constexpr float TurfHeight = 10;

void AddLandscape(RectNode& parent) {
    AddImage(parent, {.name = "Sky", .sprite = "ui/solid", .color = Color::Hex(0x3f8fe8), .at = Inset(-8)});
    AddImage(parent,
             {.name = "Haze", .sprite = "ui/gradient", .color = Color::Hex(0xdff4ff), .at = Fill({-8, 0, -8, 0})});
    AddRays(parent, {.color = Colors::White.WithAlpha(0.55f), .at = Centre(0, 140), .size = 1500});

    // Places are shares of the parent's size and not units, so the clouds keep their spread on
    // screens of other shapes.
    const struct {
        const char* Sprite;
        Vec2 Share;
    } clouds[] = {{"stage/heavens/cloud0", {0.36f, 0.87f}},
                  {"stage/heavens/cloud1", {0.92f, 0.7f}},
                  {"stage/heavens/cloud2", {0.05f, 0.66f}},
                  {"stage/heavens/cloud1", {0.1f, 0.36f}},
                  {"stage/heavens/cloud0", {0.98f, 0.38f}}};
    for (const auto& cloud : clouds) {
        AddImage(parent, {.name = "Cloud",
                          .sprite = cloud.Sprite,
                          .color = Colors::White.WithAlpha(0.8f),
                          .at = Anchored(cloud.Share)});
    }

    RectNode& ground = AddTabArea(parent);
    AddImage(ground, {.name = "Mountains", .sprite = "stage/mountains", .at = Bottom(60)});
    AddImage(ground, {.name = "Forest", .sprite = "menu/forest", .at = Bottom(-10)});
}

/// Stands the picture's pivot on its parent's middle.
Image& AddOnPivot(Node& parent, const Sprite* sprite, Color color = Colors::White) {
    // The pivot is in the same units as the size: a picture of 200 by 100 with its pivot at 80, 20
    // is shifted by 20, 30. The sprite must not be null, and it is passed on by its name.
    const Vec2 shift = sprite->Size / 2.f - sprite->Pivot;
    return AddImage(parent, {.sprite = sprite->Name, .color = color, .at = Centre(shift.x, shift.y)});
}

WorldChunkUI& AddWorldTile(Node& strip, const WorldTileData& data) {
    RectNode& tile = AddRect(strip, {.name = "World", .at = Centre()});
    tile.SetScale(TileScale);
    // The hover sits on this inner node, which leaves the tile itself free for the chunk, whose
    // main panel it is.
    RectNode& island = AddRect(tile, {.name = "Island", .at = Centre()});
    auto& hover = island.Add<HoverUI>();
    hover.m_EaseSetting = Ease::InOutSine;
    hover.m_Delta = 14;
    hover.m_Duration = 2.2f;
    AddOnPivot(island, Art("menu/island/rock"), data.Rock);
    AddOnPivot(island, Art("menu/island/turf"), data.Turf);
    AddOnPivot(island, data.Picture);

    auto& chunk = tile.Add<WorldChunkUI>();
    chunk.m_MainPanel = &tile;
    // The same picture in plum covers the coloured one. The padlock is its child, so both come and
    // go together.
    chunk.m_LockedIcon = &AddOnPivot(island, data.Picture, Theme::PlumLight);
    AddImage(chunk.m_LockedIcon->GetNode(),
             {.name = "Lock", .sprite = "icons/lock", .at = Centre(0, -40), .size = Vec2(140)});
    return chunk;
}

WorldInfoUI& AddWorldBrowser(RectNode& area) {
    auto& browser = area.Add<WorldInfoUI>();
    browser.m_NameData = &GetCatalogue().Worlds;
    browser.m_Margin = 860;
    browser.m_BaseY = TurfHeight;
    // A world's index in m_Worlds is its place in the catalogue's list of tiles.
    for (const WorldTileData& tile : GetCatalogue().Menu.WorldTiles) {
        browser.m_Worlds.push_back(&AddWorldTile(area, tile));
    }

    browser.m_WorldName = &AddRibbon(area, {.at = Centre(0, 500), .width = 780});
    browser.m_LeftButton = &AddRoundButton(
        area, {.name = "PreviousWorld", .icon = "icons/back", .at = Centre(-440, 190), .sound = "click"});
    browser.m_RightButton =
        &AddRoundButton(area, {.name = "NextWorld", .icon = "icons/arrow", .at = Centre(440, 190), .sound = "click"});
    browser.m_BestWaveTitle = &AddLabel(
        area, {.text = "LAST STAND", .style = Theme::Caption.Tinted(Theme::GoldLight), .at = Centre(0, -348)});

    // Battle and Current World share this place, so they must not show at the same time.
    const Placement buttonPlace = Centre(0, -590);
    browser.m_BattleButton = &AddButton(
        area, {.name = "Play", .text = "Battle", .icon = "menu/tab_battle", .at = buttonPlace, .size = {600, 210}});
    AddShine(browser.m_BattleButton->GetRect());
    Button& back = AddButton(area, {.name = "CurrentWorld",
                                    .text = "Current World",
                                    .look = Theme::Neutral,
                                    .at = buttonPlace,
                                    .size = {600, 170},
                                    .sound = "click"});
    back.OnClick.Subscribe(&browser, &WorldInfoUI::ScrollToCurrent);
    // Tied to the play button's state, so the two swap without being switched separately. The
    // lambda refers to the component and not to a local object, so it may outlive this call.
    ShowWhile(back.GetNode(), [&browser] { return !browser.m_BattleButton->GetNode().IsActive(); });
    return browser;
}

}  // namespace

MainUi& AddBattleTab(Node& canvas) {
    auto& tab = AddPanel<MainUi>(canvas, {.name = "BattlePanel", .shown = false});
    RectNode& content = ContentOf(tab);
    AddLandscape(content);
    tab.m_Particle =
        &AddParticles(content, {.name = "Motes", .recipe = Particles::Motes({1000, 1100}), .color = Theme::GoldLight});

    const WorldInfoUI& browser = AddWorldBrowser(AddTabArea(content));
    tab.m_PlayButton = browser.m_BattleButton;
    // As a child of the title, the pill moves and hides with it.
    Node& pill = AddImage(browser.m_BestWaveTitle->GetNode(),
                          {.name = "Survived", .sprite = "ui/pill", .at = Centre(0, -68), .size = Vec2(600, 88)})
                     .GetNode();
    tab.m_HighestWaveText = &AddLabel(pill, {.style = Theme::Body.Sized(48), .at = Fill({30, 0, 30, 2})});
    return tab;
}

}  // namespace Telvaro
