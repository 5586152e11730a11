/*
 * Builds a page with a strip of level tiles, a wave progress bar and a toast that announces
 * levels. Each part has a helper that creates its widgets and hands them to its component. The
 * buttons drive the parts: one steps the level, updating the strip and the toast together, one
 * steps the bar through the waves, and one hides or shows the strip. The current level and wave
 * live only in the button lambdas, so a rebuilt page starts from the beginning.
 */
#include <fmt/format.h>

#include "game/prototype/widgets/LevelCard.h"
#include "game/prototype/widgets/LevelProgressionUi.h"
#include "game/prototype/widgets/LevelSliderUI.h"
#include "game/prototype/widgets/LevelToasterUi.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

namespace {

constexpr int TileCount = 5;
// Must lie between 1 and TileCount, or no tile gets the snake.
constexpr int SnakeLevel = 3;
constexpr int WavesPerLevel = 4;

HoverUI& AddStillHover(Node& node) {
    auto& hover = node.Add<HoverUI>();
    // Keeps the node still until the component that holds this hover starts it.
    hover.m_AutoStart = false;
    hover.m_EaseSetting = Ease::InOutSine;
    hover.m_Duration = 0.6f;
    return hover;
}

LevelCard& AddTile(Node& row) {
    RectNode& tile = AddRect(row, {.name = "Tile", .at = Centre(), .size = Vec2(160)});
    auto& card = tile.Add<LevelCard>();
    card.m_HoverComp = &AddStillHover(tile);
    // The three backgrounds fill the same area, one for each state of a tile, so they cover one
    // another if shown together.
    card.m_CompletedBg = &AddImage(tile, {.sprite = Theme::Confirm.Round, .at = Fill()});
    card.m_CurrentLevelBg = &AddImage(tile, {.sprite = Theme::Spend.Round, .at = Fill()});
    card.m_IncompleteBg = &AddImage(tile, {.sprite = Theme::Muted.Round, .at = Fill()});
    card.m_NumberText = &AddLabel(tile, {.name = "Number", .style = Theme::Title, .at = Centre(0, 6)});
    card.m_SpecialImage = &AddImage(tile, {.name = "Special", .at = TopRight(-24, -50), .size = Vec2(96)});
    return card;
}

LevelProgressionUi& AddStrip(Node& room) {
    auto& strip = AddPanel<LevelProgressionUi>(room, {.name = "Strip"});
    strip.m_ProgressionRect = &ContentOf(strip);
    strip.m_LevelNameText = &AddLabel(ContentOf(strip), {.name = "LevelName", .style = Theme::Heading, .at = Top(30)});
    strip.m_SnakeImage = Art("workbench/snake");
    strip.m_SkullImage = Art("icons/skull");
    AddImage(ContentOf(strip), {.name = "Road", .sprite = "ui/bar_track", .at = Bottom(82), .size = Vec2(740, 40)});
    strip.m_LevelsRect =
        &AddRow(ContentOf(strip), {.name = "Levels", .at = Bottom(20), .size = {0, 160}, .spacing = 26});
    // Tiles are stored in level order, level 1 at index 0, which ShowLevel relies on when it looks
    // up level - 1.
    for (int i = 0; i < TileCount; ++i) strip.m_AvailableLevelCards.push_back(&AddTile(*strip.m_LevelsRect));
    return strip;
}

void ShowLevel(const LevelProgressionUi& strip, int current) {
    strip.m_LevelNameText->m_Text = fmt::format("Stage {} of {}", current, TileCount);
    for (int level = 1; level <= TileCount; ++level) {
        const Sprite* mark = level == SnakeLevel ? strip.m_SnakeImage : strip.m_SkullImage;
        // With a current level of 3, tiles 1 and 2 are passed as completed, 3 as current, and 4
        // and 5 as neither. Levels 3 and 5 are marked special, with the snake and the skull; the
        // others are handed the skull too, but with the flag false.
        strip.m_AvailableLevelCards[level - 1]->Setup(level, level == current, level < current,
                                                      level == SnakeLevel || level == TileCount, mark);
    }
}

LevelSliderUI& AddSlider(Node& room) {
    CanvasGroup& group = AddGroup(room, {.name = "Slider"});
    const TrailingBar bar = AddTrailingBar(group.GetNode(), {.color = Theme::Blue, .size = {740, 64}});
    auto& slider = group.GetNode().Add<LevelSliderUI>();
    slider.m_BlueBar = &bar.Main;
    slider.m_WhiteBar = &bar.White;
    slider.m_ShineEffect = &AddShine(bar.Track, {.autoStart = false, .margin = {20, 7, 20, 7}});
    slider.m_CanvasVisibility = &group;
    slider.m_VisibilitySpectrum = {1, 1};

    Node& start = AddImage(bar.Track, {.sprite = Theme::Neutral.Round, .at = Left(-80), .size = Vec2(110)}).GetNode();
    slider.m_SliderText = &AddLabel(start, {.style = Theme::Heading, .at = Centre(0, 4)});
    slider.m_EndPointHover =
        &AddStillHover(AddImage(bar.Track, {.sprite = "icons/gift", .at = Right(-80, 6)}).GetNode());
    return slider;
}

LevelToasterUi& AddToaster(Node& canvas) {
    auto& toaster = canvas.Add<LevelToasterUi>();
    RectNode& toast = AddImage(canvas, {.name = "LevelToast", .sprite = "ui/panel", .size = Vec2(560, 440)}).GetRect();
    // A scale of 0 keeps the finished toast out of sight until it is scaled up.
    toast.SetScale(0);
    toaster.m_ToastRect = &toast;
    // The panel holds two overlapping sets of contents: the snake with its info text, and the
    // level's label, number and difficulty.
    toaster.m_SnakeImage = &AddImage(toast, {.sprite = "workbench/snake", .at = Centre(0, 60)});
    toaster.m_SnakeImageRect = &toaster.m_SnakeImage->GetRect();
    toaster.m_SnakeInfoText = &AddLabel(toast, {.style = Theme::Title, .at = Centre(0, -100)});
    toaster.m_LevelText = &AddLabel(toast, {.text = "Level", .style = Theme::Heading, .at = Centre(0, 130)});
    toaster.m_LevelNumberText = &AddLabel(toast, {.style = Theme::Display.Sized(170), .at = Centre(0, 10)});
    toaster.m_DifficultyText = &AddLabel(toast, {.style = Theme::Heading, .at = Centre(0, -116)});
    return toaster;
}

}  // namespace

void BuildLevelStripPage(const GalleryPage& page) {
    LevelProgressionUi& strip =
        AddStrip(AddExhibit(page.Area, {.caption = "Level tiles", .at = Centre(0, 330), .size = {1000, 440}}));
    LevelSliderUI& slider =
        AddSlider(AddExhibit(page.Area, {.caption = "Wave progress", .at = Centre(0, -100), .size = {1000, 320}}));
    LevelToasterUi& toaster = AddToaster(page.Popups);
    // Matches the level that the button's lambda starts from, so the first press moves on to level
    // 2.
    ShowLevel(strip, 1);

    // The lambda is mutable because it keeps the level between presses. Levels wrap around: 4 % 5
    // + 1 = 5, then 5 % 5 + 1 = 1.
    const auto nextLevel = [&strip, &toaster, level = 1]() mutable {
        level = level % TileCount + 1;
        ShowLevel(strip, level);
        toaster.ShowToast(level, level == SnakeLevel);
    };
    const auto progress = [&slider, wave = 0]() mutable {
        // Goes through 0 to 4, five states for four waves. The extra state 0 closes the slider,
        // and the press after it starts again at wave 1.
        wave = (wave + 1) % (WavesPerLevel + 1);
        if (wave == 0) return slider.OnCloseUi();
        // The cast avoids integer division, which would give 0 for waves 1 to 3. Wave 1 passes
        // 0.25 and wave 4 passes 1, ahead of the OnWaveEnd call.
        slider.OnProgress(static_cast<float>(wave) / WavesPerLevel);
        if (wave == WavesPerLevel) slider.OnWaveEnd(wave, true);
    };
    AddCommands(page.Area, {{"Next level", nextLevel, Theme::Confirm},
                            {"Progress", progress},
                            {"Hide / show", [&strip] { strip.IsShown() ? strip.OnBattleStart() : strip.Show(true); }}});
}

}  // namespace Telvaro
