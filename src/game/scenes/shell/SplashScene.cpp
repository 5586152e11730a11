/*
 * Builds the splash from a controller node, whose start delay is worked out from the tagline's
 * pace, and a canvas holding the title picture with the tagline over it in the safe area.
 */
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/shell/SplashController.h"
#include "game/shell/SplashTextColorUI.h"

namespace Telvaro {

void BuildSplashScene(Node& root) {
    // Sets both the recolouring pace and the delay, so the two stay in step: four lines take 1.8
    // seconds of the 2.25 second delay.
    constexpr float SecondsPerLine = 0.45f;
    // Time for each of the tagline's four lines to be lit once.
    root.AddChild("SplashController").Add<SplashController>().m_StartDelay = 5 * SecondsPerLine;

    RectNode& canvas = AddCanvas(root, {.name = "Splash"});
    AddTitlePicture(canvas);
    Label& label = AddLabel(AddSafeArea(canvas), {.name = "Tagline",
                                                  .text = "LIVE\nDIE\nUPGRADE\nREPEAT",
                                                  .style = Theme::Title.Tinted(Color::Hex(0x8a73c0)),
                                                  .at = Bottom(30),
                                                  .size = Vec2(800, 340)});
    label.m_LineSpacing = 1.05f;

    auto& tagline = label.GetNode().Add<SplashTextColorUI>();
    tagline.m_TextBox = &label;
    tagline.m_AlternateColor = Theme::GoldLight;
    tagline.m_Frequency = SecondsPerLine;
}

}  // namespace Telvaro
