#pragma once

#include "game/scenes/workbench/Workbench.h"

namespace Telvaro {

/// What a page of the gallery builds in. It is built afresh each time that it is opened.
struct GalleryPage {
    /// Shows on a page without a backdrop, at the level's scale.
    Node& World;
    RectNode& Canvas;
    /// The canvas's safe area, whose top the gallery's title covers.
    RectNode& Area;
    /// A canvas over the title.
    RectNode& Popups;
};

void BuildSpinWheelPage(const GalleryPage& page);
void BuildLeaguePage(const GalleryPage& page);
void BuildTutorialPage(const GalleryPage& page);
void BuildPowerupsPage(const GalleryPage& page);
void BuildLevelStripPage(const GalleryPage& page);
void BuildWidgetsPage(const GalleryPage& page);
void BuildComponentsPage(const GalleryPage& page);
void BuildMotionPage(const GalleryPage& page);

struct ExhibitArgs {
    std::string caption;
    Placement at;
    Vec2 size{310, 330};
};

/// A captioned well for one thing to be looked at; gives the room above the caption.
RectNode& AddExhibit(Node& parent, const ExhibitArgs& args);
/// The same in the world: gives a node at the place, with the caption below it.
Node& AddWorldExhibit(Node& world, const std::string& caption, Vec2 at);

}  // namespace Telvaro
