#pragma once

// The shared look of every screen. A screen is a short function over it, with named arguments:
//
//     RectNode& canvas = AddCanvas(root, {.name = "Screens", .order = 10});
//     auto& panel = AddPanel<PauseUi>(canvas, {.name = "Pause", .shown = false});
//     const Popup popup = AddPopup(ContentOf(panel), {.title = "Paused", .size = {860, 640}});
//     AddLabel(popup.Body, {.text = "The night can wait.", .style = Theme::Body, .at = Top(60), .size = {700, 120}});
//     panel.m_ResumeButton = &AddButton(popup.Body, {.name = "Resume", .text = "Resume", .at = Bottom(20)});
//     panel.m_CloseButton = popup.Close;
//
// Arguments come in one order: name, content (text, sprite, icon), look (style, colour), `at`, `size`, the rest.
// Lengths are pixels of the 1080 x 1920 reference screen; a canvas is up to 1440 wide and 2520 tall.

#include "game/scenes/theme/Controls.h"
#include "game/scenes/theme/Elements.h"
#include "game/scenes/theme/Palette.h"
#include "game/scenes/theme/Pieces.h"
#include "game/scenes/theme/Placement.h"
