/*
 * Builds the scene loader and the screen it shows: a background with the title picture, a progress
 * text, a bar and a version label, all under one group that the loader can fade as a whole.
 */
#include "engine/ui/Slider.h"
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/shell/SceneLoader.h"

namespace Telvaro {

void BuildLoadingScreen(Node& root) {
    Node& node = root.AddChild("SceneLoader");
    auto& loader = node.Add<SceneLoader>();
    loader.m_UpdateText = true;

    // Order 100 puts it above the shop at 80 and the confirmation window at 90, but below the
    // debug console at 110.
    RectNode& canvas = AddCanvas(node, {.name = "LoadingCanvas", .order = 100});
    loader.m_CanvasGroup = &AddGroup(canvas, {.name = "LoadingScreen"});
    // Starts fully transparent, so nothing shows until the alpha is raised.
    loader.m_CanvasGroup->m_Alpha = 0;
    RectNode& screen = loader.m_CanvasGroup->GetRect();
    screen.BlocksInput = true;
    // Inside the group, so that the splash melts into the same picture here without a dark frame between them.
    loader.m_StaticBackground =
        &AddImage(screen, {.name = "Background", .sprite = "ui/solid", .color = Theme::Midnight, .at = Fill()});
    AddTitlePicture(screen);

    RectNode& safe = AddSafeArea(screen);
    loader.m_LoadingText = &AddLabel(safe, {.name = "Progress", .style = Theme::Heading, .at = Bottom(270)});
    Image& fill = AddBar(safe, {.color = Theme::Gold, .at = Bottom(170), .size = {820, 72}});
    loader.m_LoadingSlider = &fill.GetNode().Add<Slider>();
    loader.m_LoadingSlider->m_Fill = &fill;
    // The bar is full at 100, so progress is given in percent.
    loader.m_LoadingSlider->m_Max = 100;
    loader.m_VersionCodeText = &AddLabel(safe, {.name = "Version", .style = Theme::Note.Sized(32), .at = Bottom(60)});
}

}  // namespace Telvaro
